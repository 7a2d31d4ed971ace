// A person's hand on a script: what it moves and what it keeps; and, run by
// hand, the search for a route with slack.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "testing/swipe_script.h"
#include "support/hand_noise.h"
#include "support/slack_search.h"

namespace {

using game::ScriptAction;

TEST(HandNoise, MovesEachSwipeWithinItsBoundsAndKeepsTheHumanGap) {
    game::SwipeScript s;
    std::string error;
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
            if (last) {
                EXPECT_GE(a.at, last->at);
            }
            last = &a;
            if (a.kind == ScriptAction::Kind::Tap) {
                EXPECT_LE(std::abs(a.at - 1300), 50);
                EXPECT_LE(std::hypot(a.x0 - 294, a.y0 - 23), 3.001f);
                continue;
            }
            const ScriptAction& o = s.actions[swipes == 2 ? 3 : size_t(swipes)];
            ++swipes;
            // Early by up to 50 ms, late by up to 50 ms plus what the gap asks.
            EXPECT_GE(a.at, o.at - 50);
            EXPECT_LE(a.at, o.at + 50 + 2 * game::kHumanSwipeGapMs);
            EXPECT_NEAR(a.duration, 100, 20.001f);
            EXPECT_LE(std::hypot(a.x0 - o.x0, a.y0 - o.y0), 3.001f);
            EXPECT_LE(std::hypot(a.x1 - o.x1, a.y1 - o.y1), 3.001f);
            anyMoved = anyMoved || a.at != o.at;
        }
        EXPECT_EQ(swipes, 3);
    }
    EXPECT_TRUE(anyMoved);
    // The same seed is the same hand.
    EXPECT_EQ(game::formatSwipeScript(level_test::withHandNoise(s, 7)),
              game::formatSwipeScript(level_test::withHandNoise(s, 7)));
}

// Run by hand (--gtest_also_run_disabled_tests --gtest_filter=*WidenSlack*)
// with WOBI_LEVEL, WOBI_SCRIPT (the script to start from) and WOBI_OUT (where
// the best found goes); WOBI_STEPS, WOBI_LIMIT_MS, WOBI_TRIALS and WOBI_SEED
// (the search's own dice and trial seeds) are optional; WOBI_NO_WINDOW skips
// measuring the narrowest window.
TEST(HandNoise, DISABLED_WidenSlack) {
    const char* level = std::getenv("WOBI_LEVEL");
    const char* in = std::getenv("WOBI_SCRIPT");
    const char* out = std::getenv("WOBI_OUT");
    ASSERT_TRUE(level && in && out) << "set WOBI_LEVEL, WOBI_SCRIPT and WOBI_OUT";
    game::SwipeScript start;
    std::string error;
    ASSERT_TRUE(game::readSwipeScript(in, start, error)) << error;
    level_test::SlackSearch search;
    search.level = std::atoi(level);
    if (const char* s = std::getenv("WOBI_STEPS")) search.steps = std::atoi(s);
    if (const char* s = std::getenv("WOBI_LIMIT_MS")) search.limitMs = float(std::atof(s));
    if (const char* s = std::getenv("WOBI_TRIALS")) search.trials = std::atoi(s);
    if (const char* s = std::getenv("WOBI_SEED")) search.seed = std::uint32_t(std::atoi(s));
    search.log = [&](const std::string& line) { std::cout << "level " << level << " " << line << std::endl; };
    level_test::SlackResult r = level_test::widenSlack(search, start);
    ASSERT_TRUE(game::writeSwipeScript(out, r.script));
    level_test::NoisyTally proof = level_test::replayWithHandNoise(search.level, r.script, search.limitMs);
    level_test::SwipeWindow w;
    if (!std::getenv("WOBI_NO_WINDOW")) w = level_test::narrowestWindow(search.level, r.script, search.limitMs);
    std::cout << "level " << level << ": search won " << r.won << " of " << r.trials << ", unseen seeds " << r.checkedWon
              << " of " << r.checkedTrials << ", proof seeds " << proof.won
              << " of " << proof.trials << ", narrowest window: action " << w.action << " -" << w.earlyMs << "/+"
              << w.lateMs << " ms" << std::endl;
}

}  // namespace
