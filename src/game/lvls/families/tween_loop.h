// An endless chain of tween legs on one object: each leg starts from the
// completion of the one before, and the last starts the first again. It
// never tests gameOn; it ends only when its tweens are cancelled (by tag or
// with the level's tweens), its start timer is cancelled, or its object goes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

// The value one property moves to, worked out when the leg is issued.
struct LegTarget {
    enum class Kind { None, Fixed, Random, Follow };
    Kind kind = Kind::None;
    float value = 0;       // fixed; follow: the offset
    int lo = 0, hi = 0;    // random: a whole number in [lo, hi]
    eng::Handle<eng::DisplayObject> followed;
    enum class Axis { X, Y, Rotation } axis = Axis::X;

    LegTarget() = default;
    LegTarget(float v) : kind(Kind::Fixed), value(v) {}
    static LegTarget randomIn(int lo, int hi);
    // Another object's current x, y or rotation plus an offset.
    static LegTarget follow(eng::DisplayObject* obj, Axis axis, float offset);
    bool set() const { return kind != Kind::None; }
};

struct LegTargets {
    LegTarget x, y, rotation;
};

struct LegCompanion {
    eng::DisplayObject* object = nullptr;
    LegTargets to;
};

// Done when the leg is issued, before its delay.
struct LegAction {
    enum class Kind { PlaySound, StopEffects, LoopEffect };
    Kind kind = Kind::PlaySound;
    eng::SoundId sound = 0;
};

struct TweenLeg {
    LegTargets to;  // none set: the leg only waits out its time
    bool relative = false;
    float time = 0;
    std::optional<std::pair<int, int>> timeRange;  // random time per issue
    float delay = 0;
    eng::Ease easing = eng::Ease::Linear;
    std::vector<LegCompanion> companions;
    std::vector<LegAction> onIssue;
};

struct TweenLoopDef {
    eng::DisplayObject* object = nullptr;
    std::vector<TweenLeg> legs;
    std::string tag;
    float startDelay = 0;  // > 0: a one-shot start timer issues leg 1
};

// A running loop. cancel() stops its start timer and its running leg.
class TweenLoop {
public:
    void cancel();
    eng::TimerId startTimer() const;
    // Legs issued so far (tests).
    int issued() const;

    struct State;
    explicit TweenLoop(std::shared_ptr<State> s) : s_(std::move(s)) {}

private:
    std::shared_ptr<State> s_;
};

TweenLoop tweenLoop(eng::Engine& e, TweenLoopDef def);

// Cycle time: the sum of the legs' delays and (fixed) times.
float tweenLoopCycle(const TweenLoopDef& def);

}  // namespace game
