#include "timer.h"

namespace eng {

struct Timers::Impl {};
Timers::Timers() : impl_(new Impl) {}
Timers::~Timers() { delete impl_; }
TimerId Timers::after(float, std::function<void()>) { return 0; }
TimerId Timers::every(float, std::function<void()>, int) { return 0; }
void Timers::cancel(TimerId) {}
void Timers::cancelScene(const std::string&) {}
void Timers::cancelAll() {}
bool Timers::pending(TimerId) const { return false; }
void Timers::step(float) {}

struct FrameListeners::Impl {};
FrameListeners::FrameListeners() : impl_(new Impl) {}
FrameListeners::~FrameListeners() { delete impl_; }
void FrameListeners::add(const std::string&, std::function<void()>) {}
void FrameListeners::remove(const std::string&) {}
bool FrameListeners::has(const std::string&) const { return false; }
void FrameListeners::removeScene(const std::string&) {}
void FrameListeners::clear() {}
void FrameListeners::step() {}

}  // namespace eng
