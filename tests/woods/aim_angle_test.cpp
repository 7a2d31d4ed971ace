/*
 * Checks that the angle is the direction of the first point seen from the second, in degrees
 * clockwise from straight up and within [0, 360).
 */
#include "game/lvls/families/aim_angle.h"

#include <gtest/gtest.h>

namespace {

struct AimCase {
    float x1, y1, x2, y2, want;
};

TEST(AimAngle, PointsAnUprightPictureAtItsTarget) {
    // In the last row the first point is 263 left of the second and 174 below it: 180 + atan(263 /
    // 174) = 236.51.
    const AimCase cases[] = {
        {100, 50, 100, 100, 0},      // above
        {150, 100, 100, 100, 90},    // right
        {100, 150, 100, 100, 180},   // below
        {50, 100, 100, 100, 270},    // left
        {100, 100, 100, 100, 270},   // same point
        {62, 411, 325, 237, 236.51f},
    };
    for (const AimCase& c : cases) {
        auto a = game::aimAngle(c.x1, c.y1, c.x2, c.y2);
        ASSERT_TRUE(a.has_value());
        EXPECT_NEAR(*a, c.want, 0.01) << c.x1 << "," << c.y1;
        EXPECT_GE(*a, 0.f);
        EXPECT_LT(*a, 360.f);
    }
}

TEST(AimAngle, NoValueWithoutBothHeights) {
    EXPECT_FALSE(game::aimAngle(1, std::nullopt, 2, 3));
    EXPECT_FALSE(game::aimAngle(1, 2, 3, std::nullopt));
}

}  // namespace
