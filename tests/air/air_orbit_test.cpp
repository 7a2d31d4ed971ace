// The orbiting propeller cup of levels 34 and 38: cup and floor circle the
// screen centre on their own radii, turning together past the end of a
// turn, and the floor stays on the cup's axis, just beyond its centre.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/test_support.h"
#include "game/lvls/core/level_scene.h"

namespace {

struct Centre {
    float x, y;
};

// Where a picture's middle stands on the content area.
Centre middleOf(const eng::DisplayObject& o, float w, float h) {
    Centre c{};
    o.localToContent(w / 2, h / 2, c.x, c.y);
    return c;
}

float fromPivot(Centre c) { return std::hypot(c.x - 160, c.y - 240); }

class CupOrbit : public ::testing::TestWithParam<int> {};

TEST_P(CupOrbit, CupAndFloorCircleTheCentreTogether) {
    auto h = level_test::harness();
    ASSERT_TRUE(h->enterLevel(GetParam()));
    const game::LevelScene* level = h->level();
    ASSERT_NE(level, nullptr);
    const eng::DisplayObject* cup = level->object("cup");
    const eng::DisplayObject* floor = level->object("crossFloor");
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(floor, nullptr);

    // At the build, before the tap: the lower left of the circle.
    Centre c = middleOf(*cup, 137, 116), f = middleOf(*floor, 40, 40);
    EXPECT_NEAR(c.x, 65.0, 0.2);
    EXPECT_NEAR(c.y, 306.5, 0.2);
    EXPECT_NEAR(f.x, 58.4, 0.2);
    EXPECT_NEAR(f.y, 311.1, 0.2);

    ASSERT_TRUE(h->tapTitleCard());
    // Ridden round by the level's own script, looked at every half second
    // until the win.
    const game::SwipeScript s = level_test::script("lvl" + std::to_string(GetParam()) + ".swipes");
    size_t next = 0;
    float at = 0;
    game::PlayResult r;
    do {
        at += 500;
        game::SwipeScript part;
        for (; next < s.actions.size() && s.actions[next].at < at; ++next) part.actions.push_back(s.actions[next]);
        // A swipe ends within the part that starts it.
        if (!part.actions.empty()) at = std::max(at, part.actions.back().at + part.actions.back().duration + 50);
        r = h->play(part, at);
        c = middleOf(*cup, 137, 116);
        f = middleOf(*floor, 40, 40);
        ASSERT_NEAR(fromPivot(c), 116, 0.1) << at;
        ASSERT_NEAR(fromPivot(f), 124, 0.1) << at;
        ASSERT_FLOAT_EQ(cup->rotation, floor->rotation) << at;
        // On the same radius: the floor's middle is 8 beyond the cup's.
        ASSERT_NEAR(std::hypot(f.x - c.x, f.y - c.y), 8, 0.1) << at;
    } while (r.kind == game::PlayResult::Kind::Playing && at < 60000);
    EXPECT_EQ(r.kind, game::PlayResult::Kind::Won);
    // 17.95 degrees a second, a turn of 359 every 20 s.
    EXPECT_NEAR(cup->rotation - 235, 17.95 * r.endMs / 1000, 1);
}

INSTANTIATE_TEST_SUITE_P(Air, CupOrbit, ::testing::Values(34, 38),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

}  // namespace
