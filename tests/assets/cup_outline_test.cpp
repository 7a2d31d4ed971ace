// The propeller cup's hull, traced as the game traces it: the hero must be
// able to ride inside it and to leave it through the mouth.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/outline_trace.h"

namespace {

constexpr float kHeroRadius = 29;
constexpr int kCoarseness = 2;

// Distance from a point to a convex piece (0 inside it).
float distanceTo(const std::vector<eng::Vec2>& piece, eng::Vec2 p) {
    bool inside = true;
    float best = 1e9f;
    double turn = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
        const eng::Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        const float ex = b.x - a.x, ey = b.y - a.y;
        const float len2 = ex * ex + ey * ey;
        const float t = len2 > 0 ? std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / len2, 0.f, 1.f) : 0.f;
        best = std::min(best, std::hypot(a.x + ex * t - p.x, a.y + ey * t - p.y));
        const double cross = double(ex) * (p.y - a.y) - double(ey) * (p.x - a.x);
        if (turn == 0) turn = cross;
        if (cross * turn < 0) inside = false;
    }
    return inside ? 0 : best;
}

// How close the hull comes to a hero centred at p (negative: overlapping).
float clearance(const eng::Outline& hull, eng::Vec2 p) {
    float best = 1e9f;
    for (const auto& piece : hull.pieces) best = std::min(best, distanceTo(piece, p) - kHeroRadius);
    return best;
}

eng::Outline cupHull() {
    eng::outline::Mask mask;
    std::string error;
    const std::string file = std::string(WOBI_TEST_ASSET_ROOT) + "/Images/lvlImages/bar/Air/container.png";
    EXPECT_TRUE(eng::outline::loadMask(file, mask, error)) << error;
    return eng::outline::trace(mask, kCoarseness);
}

// From the middle of the bowl straight out of its mouth (up, as drawn) the
// hero's disc touches no piece of the hull; sideways it meets the walls.
TEST(CupOutline, TheHeroLeavesThroughTheMouth) {
    const eng::Outline hull = cupHull();
    ASSERT_FALSE(hull.pieces.empty());
    const float top = -hull.imageHeight / 2.f;
    for (float y = 0; y > top - kHeroRadius - 2; y -= 0.5f)
        ASSERT_GT(clearance(hull, {0, y}), 0) << "the hull blocks the hero " << -y << " points above the bowl's centre";

    float wall = 0;
    while (wall < hull.imageWidth / 2.f && clearance(hull, {wall, 0}) > 0) wall += 0.5f;
    EXPECT_LT(wall, hull.imageWidth / 2.f) << "no wall beside the hero";
    // Room to ride: the hero can sway well off the axis inside the bowl.
    EXPECT_GT(wall, 20);
}

}  // namespace
