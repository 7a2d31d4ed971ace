// The Industrial machines keep their timing while a level is played: the
// clock's hub turns with the hand however many steps overlap, the lever
// drops the gate and turns the wheels round, the turning pieces wait for the
// tap, and the Industrialist's gears keep to their spells and clear away.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "testing/level_harness.h"
#include "game/myvars.h"
#include "support/test_support.h"

namespace {

using game::LevelHarness;
using game::PlayResult;
using game::SwipeScript;

using level_test::script;

// Play on from `fromMs` to `toMs` (or just after, so no swipe is cut in two).
PlayResult playOn(LevelHarness& h, const SwipeScript& s, float fromMs, float toMs) {
    SwipeScript part;
    for (const game::ScriptAction& a : s.actions) {
        if (a.at < fromMs) continue;
        if (a.at < toMs) toMs = std::max(toMs, a.at + a.duration + 20);
        part.actions.push_back(a);
    }
    return h.play(part, toMs);
}

// Enter a level, tap its card and play its winning script up to `ms`.
std::unique_ptr<LevelHarness> playUntil(int level, float ms) {
    auto h = level_test::harness();
    EXPECT_TRUE(h->enterLevel(level));
    EXPECT_TRUE(h->tapTitleCard());
    PlayResult r = h->play(script("lvl" + std::to_string(level) + ".swipes"), ms);
    EXPECT_EQ(r.kind, PlayResult::Kind::Playing);
    return h;
}

TEST(IndustrialMachines, TurningPiecesWaitForTheTap) {
    auto h = level_test::harness();
    ASSERT_TRUE(h->enterLevel(23));
    game::LevelScene* lvl = h->level();
    ASSERT_NE(lvl, nullptr);
    for (int i = 0; i < 60; ++i) h->engine().step();
    for (const char* c : {"displayImg", "displayImg2", "displayImg3"}) EXPECT_EQ(lvl->object(c)->rotation, 0) << c;
    ASSERT_TRUE(h->tapTitleCard());
    h->play({}, 3500);
    // The lower a cross stands, the faster it turns.
    const float first = lvl->object("displayImg")->rotation, third = lvl->object("displayImg3")->rotation;
    EXPECT_NEAR(first, 359.f * 3.5f / 10, 3);
    EXPECT_NEAR(third, 359.f * 3.5f / 7, 3);
}

TEST(IndustrialMachines, ClockHubKeepsTheHandsRate) {
    // By 12 s some twelve hub turns overlap; they must not add up.
    auto h = playUntil(28, 12000);
    game::LevelScene* lvl = h->level();
    ASSERT_NE(lvl, nullptr);
    const double ms = h->engine().nowMs() - h->playStartMs();
    const float expected = static_cast<float>(-359 * ms / 25000);
    EXPECT_NEAR(lvl->object("gear6")->rotation, expected, 3);
    EXPECT_NEAR(lvl->object("displayImg")->rotation, -80 + expected, 3);
    // The outer gears turn at their own steady rates.
    EXPECT_NEAR(lvl->object("gear")->rotation, static_cast<float>(200 * ms / 1000), 12);
}

TEST(IndustrialMachines, LeverDropsTheGateAndTurnsTheWheelsRound) {
    auto before = playUntil(29, 15000);
    game::LevelScene* lvl = before->level();
    ASSERT_NE(lvl, nullptr);
    EXPECT_EQ(lvl->object("smlGear1")->y, 161);
    const float forward = lvl->object("wheel")->rotation;
    EXPECT_GT(forward, 0);
    before.reset();

    // The script touches the lever at about 17 s.
    auto after = playUntil(29, 22000);
    lvl = after->level();
    ASSERT_NE(lvl, nullptr);
    EXPECT_EQ(lvl->object("smlGear1")->y, 700);
    EXPECT_EQ(lvl->object("smlGear2")->y, 700);
    EXPECT_EQ(lvl->object("switch")->rotation, -40);
    const float a = lvl->object("wheel")->rotation, b = lvl->object("wheel2")->rotation;
    after->play({}, 24000);
    // Backwards now, each at its own rate however often the lever was touched.
    EXPECT_NEAR(lvl->object("wheel")->rotation - a, -359.f * 2 / 20, 2);
    EXPECT_NEAR(lvl->object("wheel2")->rotation - b, -359.f * 2 / 28, 2);
}

TEST(IndustrialMachines, IndustrialistDropsGearsInSpellsThatClearAway) {
    auto h = level_test::harness();
    ASSERT_TRUE(h->enterLevel(30));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* lvl = h->level();
    ASSERT_NE(lvl, nullptr);
    // The hero waits out both spells above the barrier by the left edge.
    const SwipeScript s = script("lvl30_hover.swipes");
    // Once the title card has gone: nothing drops in the first quiet spell ...
    ASSERT_EQ(playOn(*h, s, 0, 1000).kind, PlayResult::Kind::Playing);
    const size_t quiet = lvl->group()->numChildren();
    ASSERT_EQ(playOn(*h, s, 1000, 3900).kind, PlayResult::Kind::Playing);
    EXPECT_EQ(lvl->group()->numChildren(), quiet);
    // ... one gear every 500 ms in the first shooting spell ...
    ASSERT_EQ(playOn(*h, s, 3900, 8100).kind, PlayResult::Kind::Playing);
    EXPECT_EQ(lvl->group()->numChildren(), quiet + 8);
    EXPECT_FALSE(h->engine().console.contains("spike cleared"));
    // ... and each clears itself away 12 s after it dropped.
    ASSERT_EQ(playOn(*h, s, 8100, 17200).kind, PlayResult::Kind::Playing);
    EXPECT_TRUE(h->engine().console.contains("spike cleared"));
    EXPECT_LT(lvl->group()->numChildren(), quiet + 16);  // two spells dropped, the first gears gone
}

}  // namespace
