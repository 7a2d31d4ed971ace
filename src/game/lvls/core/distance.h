// Straight-line distance between two objects' positions, or two points.
#pragma once

#include <cmath>

#include "engine/engine.h"

namespace game {

inline float distanceBetween(float ax, float ay, float bx, float by) {
    return std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
}

inline float distanceBetween(const eng::DisplayObject& a, const eng::DisplayObject& b) {
    return distanceBetween(a.x, a.y, b.x, b.y);
}

}  // namespace game
