#include "controls.h"

namespace eng {

Button::Button(Display& d, const ButtonDef& def) : Group(d), def_(def) {}
bool Button::handle(const TouchEvent&) { return false; }

OnOffSwitch::OnOffSwitch(Display& d, const SwitchDef& def) : Group(d), def_(def), on_(def.initialOn) {}
void OnOffSwitch::setState(bool on) { on_ = on; }
void OnOffSwitch::redraw() {}

ScrollView::ScrollView(Display& d, const ScrollDef& def) : Group(d), def_(def) {}
DisplayObject* ScrollView::insertContent(DisplayObject* obj) { return obj; }
void ScrollView::setScrollSize(float w, float h) { def_.scrollWidth = w, def_.scrollHeight = h; }
void ScrollView::scrollTo(float, float) {}
bool ScrollView::handle(const TouchEvent&) { return false; }

Button* newButton(Display&, Group*, const ButtonDef&) { return nullptr; }
OnOffSwitch* newSwitch(Display&, Group*, const SwitchDef&) { return nullptr; }
ScrollView* newScrollView(Display&, Group*, const ScrollDef&) { return nullptr; }

}  // namespace eng
