// A one-way trip along a list of points: one tween per leg, all made at
// once with growing delays, so a cancel of their tag stops the leg under
// way and drops the ones not yet begun.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

struct PathPoint {
    PathPoint(float x_, float y_, std::optional<float> time_ = {}, std::optional<eng::Ease> easing_ = {})
        : x(x_), y(y_), time(time_), easing(easing_) {}
    float x = 0, y = 0;
    std::optional<float> time;         // ms; ignored with a constant speed
    std::optional<eng::Ease> easing;   // from this leg on
};

struct FollowPathOptions {
    bool useDelta = false;               // points are offsets from the start
    std::optional<float> constantTime;   // the first leg's ms; all legs at its speed
    eng::Ease easing = eng::Ease::Linear;
    std::string tag;
    float delay = 0;                     // ms before the first leg
};

// Legs without a time of their own take this long.
constexpr float kDefaultLegMs = 500;

void followPath(eng::Engine& e, eng::DisplayObject* obj, const std::vector<PathPoint>& points,
                const FollowPathOptions& options);

}  // namespace game
