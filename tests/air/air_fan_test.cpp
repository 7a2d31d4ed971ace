// The fan's level played headless: won by its script at human pace, lost
// to the carrier, and the stream's push chain ending with the attempt.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/autopilot.h"
#include "support/level_proof.h"
#include "support/test_support.h"
#include "testing/level_harness.h"
#include "game/myvars.h"

namespace {

using game::PlayResult;
using level_test::harness;
using level_test::script;

constexpr int kLevel = 35;

size_t countLines(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

TEST(FanLevel, ScriptWinsThroughTheStream) {
    game::SwipeScript s = script("lvl35.swipes");
    std::string pace;
    ASSERT_TRUE(game::checkHumanPace(s, pace)) << pace;
    auto h = harness();
    const int before = (game::myVars().currentLvl = kLevel);
    h->engine().console.clear();
    PlayResult r = h->playLevel(kLevel, s, 40000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Won) << game::resultName(r.kind) << " at " << r.endMs << " " << r.error;
    EXPECT_EQ(game::myVars().currentLvl, before + 1);
    // The way up crosses the stream: it blew while the hero was inside.
    const auto& lines = h->engine().console.lines();
    EXPECT_GT(countLines(lines, "fan on"), 0u);
    EXPECT_GT(countLines(lines, "fan running"), countLines(lines, "fan on"));
}

TEST(FanLevel, WinsUnderAPersonsHand) { level_test::expectWinsUnderHandNoise(kLevel, 40000); }

TEST(FanLevel, LeftAloneTheHeroSinksOntoTheCarrier) {
    auto h = harness();
    PlayResult r = h->playLevel(kLevel, {}, 20000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Died) << game::resultName(r.kind);
    ASSERT_NE(h->level(), nullptr);
    EXPECT_GT(h->level()->pathContactCount(), 0u);
}

// Dying inside the stream: the chain ends at its next tick, and leaving the
// level leaves nothing blowing.
TEST(FanLevel, TheChainEndsWithTheAttempt) {
    game::SwipeScript s = script("lvl35_stream.swipes");
    auto h = harness();
    h->engine().console.clear();
    PlayResult r = h->playLevel(kLevel, s, 40000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Died) << game::resultName(r.kind);
    // Blown off the cloud: the stream itself is no path.
    ASSERT_NE(h->level(), nullptr);
    EXPECT_EQ(h->level()->pathContactCount(), 0u);
    const auto& lines = h->engine().console.lines();
    ASSERT_GT(countLines(lines, "fan running"), 0u);
    const size_t atDeath = countLines(lines, "fan running");
    for (int i = 0; i < 30; ++i) h->engine().step();
    EXPECT_EQ(countLines(h->engine().console.lines(), "fan running"), atDeath);
}

// Out of the stream and back in before the pending tick: still one push
// every 30 ms, not two chains side by side.
TEST(FanLevel, ReenteringKeepsOneChain) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(kLevel));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* level = h->level();
    ASSERT_NE(level, nullptr);
    eng::DisplayObject* fan = level->object("fan");
    eng::DisplayObject* hero = level->hero();
    ASSERT_TRUE(fan && fan->body && fan->body->onCollision && hero);
    auto contact = [&](bool touching) {
        eng::CollisionEvent ev;
        ev.self = fan;
        ev.other = hero;
        ev.phase = touching ? eng::CollisionPhase::Began : eng::CollisionPhase::Ended;
        ev.touching = touching;
        fan->body->onCollision(ev);
    };
    auto& console = h->engine().console;
    console.clear();
    contact(true);
    h->kit().ms(10);
    contact(false);
    h->kit().ms(10);
    contact(true);
    h->kit().ms(300);
    // 300 ms at one push per 30 ms, after the two at the entries.
    const size_t pushes = countLines(console.lines(), "fan running");
    EXPECT_GE(pushes, 10u);
    EXPECT_LE(pushes, 13u);
    contact(false);
    h->kit().ms(100);
    EXPECT_EQ(countLines(console.lines(), "fan running"), pushes);
}

}  // namespace
