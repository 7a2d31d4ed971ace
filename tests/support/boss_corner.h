// A boss level's flower sits in the screen's top-left corner, but on a very
// tall screen it must stay clear of the lethal frame 100 points above the
// content, or the level could not be won there.
#pragma once

#include <gtest/gtest.h>

#include "game/lvls/core/level_def.h"
#include "support/test_support.h"

namespace level_test {

inline void expectFlowerClearOfTheFrameOnTallScreens(game::LevelDef (*makeLevel)()) {
    struct Case {
        int windowH;
        float flowerY;
    };
    auto h = harness();
    for (const Case& c : {Case{960, 30}, Case{1200, -30}, Case{1600, -40}}) {
        h->engine().resizeWindow(640, c.windowH);
        const game::LevelDef def = makeLevel();
        ASSERT_TRUE(def.flowerPosition);
        EXPECT_FLOAT_EQ(def.flowerPosition->x, 50) << c.windowH;
        EXPECT_FLOAT_EQ(def.flowerPosition->y, c.flowerY) << c.windowH;
    }
}

}  // namespace level_test
