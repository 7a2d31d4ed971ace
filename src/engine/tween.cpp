#include "tween.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "display.h"

namespace eng {

float ease(Ease e, float tf) {
    if (tf <= 0) return 0;
    if (tf >= 1) return 1;
    const double t = tf;
    const double pi = 3.14159265358979323846;
    const double c1 = 1.70158, c3 = c1 + 1;  // the usual back overshoot
    double v = t;
    switch (e) {
    case Ease::Linear: v = t; break;
    case Ease::InSine: v = 1 - std::cos(t * pi / 2); break;
    case Ease::OutSine: v = std::sin(t * pi / 2); break;
    case Ease::InOutSine: v = -(std::cos(pi * t) - 1) / 2; break;
    case Ease::InQuad: v = t * t; break;
    case Ease::OutQuad: v = 1 - (1 - t) * (1 - t); break;
    case Ease::InOutQuad: v = t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; break;
    case Ease::InCubic: v = t * t * t; break;
    case Ease::OutCubic: v = 1 - std::pow(1 - t, 3); break;
    case Ease::InOutCubic: v = t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; break;
    case Ease::InExpo: v = std::exp2(10 * t - 10); break;
    case Ease::OutExpo: v = 1 - std::exp2(-10 * t); break;
    case Ease::InOutExpo:
        v = t < 0.5 ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        break;
    case Ease::InBack: v = c3 * t * t * t - c1 * t * t; break;
    case Ease::OutBack: v = 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2); break;
    case Ease::OutBounce: {
        const double n1 = 7.5625, d1 = 2.75;
        double u = t;
        if (u < 1 / d1) v = n1 * u * u;
        else if (u < 2 / d1) u -= 1.5 / d1, v = n1 * u * u + 0.75;
        else if (u < 2.5 / d1) u -= 2.25 / d1, v = n1 * u * u + 0.9375;
        else u -= 2.625 / d1, v = n1 * u * u + 0.984375;
        break;
    }
    }
    return static_cast<float>(v);
}

namespace {

constexpr int kProps = 6;
float DisplayObject::*const kField[kProps] = {
    &DisplayObject::x,      &DisplayObject::y,      &DisplayObject::rotation,
    &DisplayObject::xScale, &DisplayObject::yScale, &DisplayObject::alpha,
};

std::optional<float> propOf(const TweenProps& p, int i) {
    switch (i) {
    case 0: return p.x;
    case 1: return p.y;
    case 2: return p.rotation;
    case 3: return p.xScale;
    case 4: return p.yScale;
    default: return p.alpha;
    }
}

enum class State { Live, Finishing, Gone };

struct Tween {
    TweenId id = 0;
    DisplayObject* target = nullptr;  // identity only; `obj` says if it is alive
    Handle<DisplayObject> obj;
    std::optional<float> goal[kProps];
    float from[kProps] = {}, to[kProps] = {};
    TweenOpts opts;
    std::string owner;
    double created = 0;  // game time the tween was made
    bool begun = false;  // start values taken
    State state = State::Live;

    // Take the start values: the property as it stands now.
    void begin() {
        begun = true;
        DisplayObject* o = obj.get();
        for (int i = 0; i < kProps; ++i) {
            if (!goal[i] || !o) continue;
            from[i] = o->*kField[i];
            to[i] = opts.delta ? from[i] + *goal[i] : *goal[i];
        }
    }
    double motionStart() const { return created + std::max(0.0f, opts.delay); }
    bool targetGone() const { return target && (!obj || obj->removed()); }
};

}  // namespace

struct Tweens::Impl {
    std::map<TweenId, Tween> tweens;  // id order = creation order
    TweenId nextId = 1;
    double now = 0;  // time of the last step
    bool inCompletion = false;
    std::string completionOwner;

    template <class Pred>
    void cancelIf(Pred pred) {
        for (auto& [id, t] : tweens)
            if (t.state != State::Gone && pred(t)) t.state = State::Gone;
    }
    void purge() {
        std::erase_if(tweens, [](const auto& kv) { return kv.second.state == State::Gone; });
    }
};

Tweens::Tweens() : impl_(new Impl) {}
Tweens::~Tweens() { delete impl_; }

TweenId Tweens::to(DisplayObject* obj, const TweenProps& props, TweenOpts opts) {
    Tween t;
    t.id = impl_->nextId++;
    t.target = obj;
    t.obj = Handle<DisplayObject>(obj);
    for (int i = 0; i < kProps; ++i) t.goal[i] = propOf(props, i);
    t.opts = std::move(opts);
    // A tween made by a completion belongs where that tween belonged.
    if (impl_->inCompletion) t.owner = impl_->completionOwner;
    else if (ownerContext) t.owner = ownerContext();
    if (t.owner.empty() && obj) t.owner = obj->ownerScene();
    t.created = clock ? clock() : impl_->now;
    // Without a delay the motion starts now, from where the object stands
    // (taking it later would count the frame's other writes twice).
    if (t.opts.delay <= 0) t.begin();
    TweenId id = t.id;
    impl_->tweens.emplace(id, std::move(t));
    return id;
}

void Tweens::cancel(TweenId id) {
    auto it = impl_->tweens.find(id);
    if (it != impl_->tweens.end()) it->second.state = State::Gone;
}

void Tweens::cancelTag(const std::string& tag) {
    if (tag.empty()) return;
    impl_->cancelIf([&](const Tween& t) { return t.opts.tag == tag; });
}

void Tweens::cancelObject(const DisplayObject* obj) {
    if (!obj) return;
    impl_->cancelIf([&](const Tween& t) { return t.target == obj; });
}

void Tweens::cancelScene(const std::string& scene) {
    impl_->cancelIf([&](const Tween& t) { return t.owner == scene; });
}

void Tweens::cancelAll() {
    impl_->cancelIf([](const Tween&) { return true; });
}

bool Tweens::running(TweenId id) const {
    auto it = impl_->tweens.find(id);
    return it != impl_->tweens.end() && it->second.state == State::Live;
}

size_t Tweens::count() const {
    return static_cast<size_t>(std::count_if(impl_->tweens.begin(), impl_->tweens.end(),
        [](const auto& kv) { return kv.second.state == State::Live; }));
}

void Tweens::step(double nowMs) {
    Impl& im = *impl_;
    im.now = nowMs;

    // Tweens whose motion has begun, in the order it began (ties: creation).
    // Writing them in that order lets the one started last set each
    // property, and lets a delayed tween that starts as another ends take
    // that one's end value as its start. Tweens made during this step wait
    // for the next one.
    std::vector<Tween*> moving;
    for (auto& [id, t] : im.tweens) {
        if (t.state != State::Live) continue;
        if (t.targetGone()) {
            t.state = State::Gone;  // no completion for an object that left
            continue;
        }
        if (t.motionStart() <= nowMs + kClockSlackMs) moving.push_back(&t);
    }
    std::stable_sort(moving.begin(), moving.end(), [](const Tween* a, const Tween* b) {
        return a->motionStart() < b->motionStart();
    });

    std::vector<Tween*> finished;
    for (Tween* t : moving) {
        DisplayObject* o = t->obj.get();
        if (!t->begun) t->begin();
        double p = t->opts.time > 0 ? (nowMs + kClockSlackMs - t->motionStart()) / t->opts.time : 1.0;
        bool done = p >= 1;
        if (o) {
            float k = done ? 1.0f : ease(t->opts.easing, static_cast<float>(std::max(0.0, p)));
            for (int i = 0; i < kProps; ++i) {
                if (!t->goal[i]) continue;
                o->*kField[i] = done ? t->to[i] : t->from[i] + (t->to[i] - t->from[i]) * k;
            }
        }
        if (done) {
            t->state = State::Finishing;
            finished.push_back(t);
        }
    }

    // Completions run once every tween has written, in start order. One may
    // cancel another tween that finished in this frame: that one then
    // never completes.
    for (Tween* t : finished) {
        if (t->state != State::Finishing) continue;
        t->state = State::Gone;
        if (t->targetGone() || !t->opts.onComplete) continue;
        std::function<void()> fn = std::move(t->opts.onComplete);
        bool outer = im.inCompletion;
        std::string outerOwner = im.completionOwner;
        im.inCompletion = true;
        im.completionOwner = t->owner;
        if (runAs) runAs(t->owner, fn);
        else fn();
        im.inCompletion = outer;
        im.completionOwner = outerOwner;
    }
    im.purge();
}

}  // namespace eng
