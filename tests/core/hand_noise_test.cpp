// A person's hand on a script: what it moves and what it keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "testing/swipe_script.h"
#include "support/hand_noise.h"

namespace {

using game::ScriptAction;

TEST(HandNoise, MovesEachSwipeWithinItsBoundsAndKeepsTheHumanGap) {
    game::SwipeScript s;
    std::string error;
    // The first two swipes are exactly 250 ms apart, the smallest gap allowed, so nearly any shift
    // that brings them closer has to be repaired. The tap 50 ms after the second swipe can be
    // shifted past it.
    ASSERT_TRUE(game::parseSwipeScript("at 1000 swipe 100 300 100 200 100\n"
                                       "at 1250 swipe 100 300 200 300 100\n"
                                       "at 1300 tap 294 23\n"
                                       "at 1500 swipe 100 300 100 400 100\n",
                                       s, error))
        << error;
    bool anyMoved = false;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        game::SwipeScript n = level_test::withHandNoise(s, seed);
        ASSERT_EQ(n.actions.size(), s.actions.size());
        ASSERT_TRUE(game::checkHumanPace(n, error)) << "seed " << seed << ": " << error;
        int swipes = 0;
        const ScriptAction* last = nullptr;
        for (const ScriptAction& a : n.actions) {
            // Moved times may tie but must not run backwards.
            if (last) {
                EXPECT_GE(a.at, last->at);
            }
            last = &a;
            if (a.kind == ScriptAction::Kind::Tap) {
                EXPECT_LE(std::abs(a.at - 1300), 50);
                // The extra 0.001 leaves room for float rounding at a radius of 3.
                EXPECT_LE(std::hypot(a.x0 - 294, a.y0 - 23), 3.001f);
                continue;
            }
            // The tap sits at index 2 of the script, so swipes 0, 1 and 2 come from actions 0, 1
            // and 3.
            const ScriptAction& o = s.actions[swipes == 2 ? 3 : size_t(swipes)];
            ++swipes;
            // Early by up to 50 ms, late by up to 50 ms plus what the gap asks.
            EXPECT_GE(a.at, o.at - 50);
            // For example, a first swipe moved to 1050 pushes the second to at least 1300.
            EXPECT_LE(a.at, o.at + 50 + 2 * game::kHumanSwipeGapMs);
            EXPECT_NEAR(a.duration, 100, 20.001f);
            EXPECT_LE(std::hypot(a.x0 - o.x0, a.y0 - o.y0), 3.001f);
            EXPECT_LE(std::hypot(a.x1 - o.x1, a.y1 - o.y1), 3.001f);
            anyMoved = anyMoved || a.at != o.at;
        }
        EXPECT_EQ(swipes, 3);
    }
    // A function that changed nothing would meet the bounds above; this rules it out.
    EXPECT_TRUE(anyMoved);
    // The same seed is the same hand.
    EXPECT_EQ(game::formatSwipeScript(level_test::withHandNoise(s, 7)),
              game::formatSwipeScript(level_test::withHandNoise(s, 7)));
}

}  // namespace
