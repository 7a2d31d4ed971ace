#include "input.h"

namespace eng {

Input::Input(Engine& e) : eng_(e) {}
ListenerId Input::addTouchListener(std::function<void(const TouchEvent&)>) { return next_++; }
void Input::removeTouchListener(ListenerId id) { listeners_.erase(id); }
void Input::removeScene(const std::string&) {}
void Input::inject(TouchPhase, float, float, int) {}
void Input::step() {}
void Input::deliver(TouchPhase, float, float, int) {}

}  // namespace eng
