// Distances a steered route judges by: how far the hero is from a hazard,
// from the middle of a road drawn as straight stretches.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/physics.h"

namespace level_test {

inline float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// From p to the nearest point of the stretch a-b.
inline float segmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.f, 1.f) : 0.f;
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

}  // namespace level_test
