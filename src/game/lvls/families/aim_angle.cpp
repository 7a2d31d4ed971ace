/*
 * Computes the clockwise turn that aims an upright picture at a point, from the arctangent of the
 * offset between the two.
 */
#include "game/lvls/families/aim_angle.h"

#include <cmath>
#include <numbers>

namespace game {

std::optional<float> aimAngle(float x1, std::optional<float> y1, float x2, std::optional<float> y2) {
    if (!y1 || !y2) return std::nullopt;
    // With y growing downwards, a target straight above gives 90 - 90 = 0 and one straight to the
    // right gives 180 - 90 = 90. The raw range is -270 to 90, hence the wrap below.
    double a = std::atan2(double(*y2 - *y1), double(x2 - x1)) * 180.0 / std::numbers::pi - 90.0;
    if (a < 0) a += 360.0;
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360.0;
    return float(a);
}

}  // namespace game
