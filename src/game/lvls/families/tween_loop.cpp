/*
 * Drives an object through a cyclic list of tweens, where each completion issues the next leg.
 * Setup copies the definition into a shared state, then issues leg 0 itself or leaves that to a
 * start timer. Whichever closure is pending, the timer's or the running tween's, keeps the state
 * alive, so dropping the returned handle does not stop the loop. Targets are worked out at issue
 * time, so random and followed values are fresh on every pass.
 */
#include "game/lvls/families/tween_loop.h"

namespace game {

LegTarget LegTarget::randomIn(int lo, int hi) {
    LegTarget t;
    t.kind = Kind::Random;
    t.lo = lo;
    t.hi = hi;
    return t;
}

LegTarget LegTarget::follow(eng::DisplayObject* obj, Axis axis, float offset) {
    LegTarget t;
    t.kind = Kind::Follow;
    t.followed = obj;
    t.axis = axis;
    t.value = offset;
    return t;
}

struct TweenLoop::State {
    eng::Engine* engine = nullptr;
    eng::Handle<eng::DisplayObject> object;
    std::vector<TweenLeg> legs;
    // Indexed by leg, then by companion, in the same order as legs. Handles are kept instead of
    // the raw pointers so that a companion that is gone can be skipped.
    std::vector<std::vector<eng::Handle<eng::DisplayObject>>> companions;
    std::string tag;
    eng::TimerId startTimer = 0;
    eng::TweenId running = 0;
    bool cancelled = false;
    int issued = 0;
};

namespace {

std::optional<float> resolve(const LegTarget& t, eng::Random& rnd) {
    switch (t.kind) {
        case LegTarget::Kind::None: return std::nullopt;
        case LegTarget::Kind::Fixed: return t.value;
        case LegTarget::Kind::Random: return static_cast<float>(rnd.range(t.lo, t.hi));
        case LegTarget::Kind::Follow: {
            eng::DisplayObject* o = t.followed.get();
            // Without the followed object the property gets no value and is left out of the tween.
            // Otherwise a followed x of 120 with an offset of -20 gives 100.
            if (!o) return std::nullopt;
            float base = t.axis == LegTarget::Axis::X   ? o->x
                         : t.axis == LegTarget::Axis::Y ? o->y
                                                        : o->rotation;
            return base + t.value;
        }
    }
    return std::nullopt;
}

eng::TweenProps propsFor(const LegTargets& to, eng::Random& rnd) {
    eng::TweenProps p{.x = resolve(to.x, rnd), .y = resolve(to.y, rnd), .rotation = resolve(to.rotation, rnd)};
    return p;
}

void runActions(eng::Engine& e, const std::vector<LegAction>& actions) {
    if (!e.audio) return;
    for (const LegAction& a : actions) {
        switch (a.kind) {
            case LegAction::Kind::PlaySound: e.audio->play(a.sound); break;
            case LegAction::Kind::StopEffects: e.audio->stop(eng::Audio::kEffectChannel); break;
            case LegAction::Kind::LoopEffect:
                e.audio->play(a.sound, {eng::Audio::kEffectChannel, -1, 0});
                break;
        }
    }
}

void issueLeg(const std::shared_ptr<TweenLoop::State>& s, size_t k) {
    // Every completion comes back through here, so returning without a new tween ends the chain
    // for good. The empty test also protects the index and the modulo below.
    if (s->cancelled || s->legs.empty()) return;
    eng::DisplayObject* obj = s->object.get();
    if (!obj) return;
    eng::Engine& e = *s->engine;
    const TweenLeg& leg = s->legs[k];
    s->issued++;

    runActions(e, leg.onIssue);

    float time = leg.time;
    // Drawn once per issue, so the companions share the leading tween's duration.
    if (leg.timeRange) time = static_cast<float>(e.random.range(leg.timeRange->first, leg.timeRange->second));

    // The leading object and its companions move alike.
    auto legOpts = [&] {
        return eng::TweenOpts{.time = time, .delay = leg.delay, .easing = leg.easing, .delta = leg.relative, .tag = s->tag};
    };
    // Each tween gets its own options: only this set carries the completion, so companions never
    // advance the loop.
    eng::TweenOpts opts = legOpts();
    // With three legs, k = 2 gives (2 + 1) % 3 = 0, the first leg again.
    size_t next = (k + 1) % s->legs.size();
    // The running leg's completion keeps the loop alive.
    opts.onComplete = [s, next] { issueLeg(s, next); };
    s->running = e.tweens.to(obj, propsFor(leg.to, e.random), std::move(opts));

    for (size_t c = 0; c < leg.companions.size(); ++c) {
        eng::DisplayObject* other = s->companions[k][c].get();
        if (!other) continue;
        e.tweens.to(other, propsFor(leg.companions[c].to, e.random), legOpts());
    }
}

}  // namespace

void TweenLoop::cancel() {
    if (!s_) return;
    // Set first, so a completion that still arrives finds the flag and issues nothing.
    s_->cancelled = true;
    s_->engine->timers.cancel(&s_->startTimer);
    s_->engine->tweens.cancel(s_->running);
}

eng::TimerId TweenLoop::startTimer() const { return s_ ? s_->startTimer : 0; }
int TweenLoop::issued() const { return s_ ? s_->issued : 0; }

TweenLoop tweenLoop(eng::Engine& e, TweenLoopDef def) {
    auto s = std::make_shared<TweenLoop::State>();
    s->engine = &e;
    s->object = def.object;
    s->tag = std::move(def.tag);
    for (const TweenLeg& leg : def.legs) {
        std::vector<eng::Handle<eng::DisplayObject>> hs;
        // Must run before def.legs is moved away below.
        for (const LegCompanion& c : leg.companions) hs.emplace_back(c.object);
        s->companions.push_back(std::move(hs));
    }
    s->legs = std::move(def.legs);
    // The loop lives in its own completions; the start timer holds it until then.
    if (def.startDelay > 0) {
        s->startTimer = e.timers.after(def.startDelay, [s] {
            // The one-shot timer has fired, so startTimer() reports none from here on.
            s->startTimer = 0;
            issueLeg(s, 0);
        });
    } else {
        issueLeg(s, 0);
    }
    return TweenLoop(s);
}

float tweenLoopCycle(const TweenLoopDef& def) {
    float sum = 0;
    // Counts the fixed time even where a leg has a timeRange, and leaves out startDelay. Legs of
    // delay 100, time 400 and delay 0, time 500 give 1000.
    for (const TweenLeg& leg : def.legs) sum += leg.delay + leg.time;
    return sum;
}

}  // namespace game
