#include "tween.h"

namespace eng {

float ease(Ease, float t) { return t; }

struct Tweens::Impl {};

Tweens::Tweens() : impl_(new Impl) {}
Tweens::~Tweens() { delete impl_; }
TweenId Tweens::to(DisplayObject*, const TweenProps&, TweenOpts) { return 0; }
void Tweens::cancel(TweenId) {}
void Tweens::cancelTag(const std::string&) {}
void Tweens::cancelObject(const DisplayObject*) {}
void Tweens::cancelScene(const std::string&) {}
void Tweens::cancelAll() {}
bool Tweens::running(TweenId) const { return false; }
size_t Tweens::count() const { return 0; }
void Tweens::step(float) {}

}  // namespace eng
