// Tweens of a display object's x, y, rotation, xScale, yScale and alpha.
//
// A tween with no property only waits out its time. A delayed tween takes
// its start values when its delay runs out. Relative tweens add to the value
// the property has when they start. When two tweens drive one property, the
// one started last sets it each frame; neither adds to the other. Cancelling
// a tween leaves the property where it is. Tweens run while physics is
// paused, and die with their object.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "handle.h"
#include "scene_owned.h"

namespace eng {

class DisplayObject;

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack,
    OutBounce,
};

// Value of the easing at t in [0, 1] (0 -> 0, 1 -> 1).
float ease(Ease e, float t);

struct TweenProps {
    std::optional<float> x{}, y{}, rotation{}, xScale{}, yScale{}, alpha{};
};

struct TweenOpts {
    float time = 500;   // ms (the default duration)
    float delay = 0;    // ms
    Ease easing = Ease::Linear;
    bool delta = false;  // relative
    std::string tag{};
    std::function<void()> onComplete{};
};

using TweenId = std::uint64_t;

// Owner and clock hooks are set by the engine.
class Tweens : public SceneOwned {
public:
    Tweens();
    ~Tweens();
    // Start a tween; owner = the scene manager's context unless given.
    TweenId to(DisplayObject* obj, const TweenProps& props, TweenOpts opts = {});
    // Cancel one (0 or finished: no-op), by tag, by object, all of a scene.
    void cancel(TweenId id);
    void cancelTag(const std::string& tag);
    void cancelObject(const DisplayObject* obj);
    void cancelScene(const std::string& scene);
    void cancelAll();
    bool running(TweenId id) const;
    size_t count() const;

    // Advance by one frame (called by the engine).
    void step(double nowMs);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace eng
