// The Woods world played headless, as a player would: every level is won
// by its committed script at human pace, and every way to die in it kills.

#include <gtest/gtest.h>

#include <string>

#include "game/lvls/core/aim_angle.h"
#include "game/lvls/core/level_harness.h"
#include "game/myvars.h"

namespace {

using game::LevelHarness;
using game::PlayResult;
using game::SwipeScript;

SwipeScript script(const std::string& name) {
    SwipeScript s;
    std::string error;
    EXPECT_TRUE(game::readSwipeScript(std::string(WOBI_TEST_DATA) + "/" + name, s, error)) << error;
    return s;
}

game::HarnessOptions quiet() {
    game::HarnessOptions o;
    o.audio = false;
    return o;
}

// --- Each level is won by its script ---------------------------------------------------

class WoodsWin : public ::testing::TestWithParam<int> {};

TEST_P(WoodsWin, ScriptWinsAtHumanPace) {
    const int n = GetParam();
    SwipeScript s = script("lvl" + std::to_string(n) + ".swipes");
    std::string pace;
    ASSERT_TRUE(game::checkHumanPace(s, pace)) << pace;
    LevelHarness h(quiet());
    PlayResult r = h.playLevel(n, s, 90000);
    ASSERT_EQ(r.kind, PlayResult::Kind::won) << "level " << n << ": " << game::resultName(r.kind) << " at "
                                             << r.endMs << " ms " << r.error;
    EXPECT_EQ(game::myVars().currentLvl, n + 1);
}

INSTANTIATE_TEST_SUITE_P(Woods, WoodsWin, ::testing::Values(51, 52, 53, 54, 55, 56, 57, 58),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

// --- Every way to die ----------------------------------------------------------------------

struct DeathCase {
    const char* name;
    int level;
    const char* script;  // "" = no swipes at all
    bool onPath;         // still on the path when it died: a hazard ended it
};

void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

class WoodsDeath : public ::testing::TestWithParam<DeathCase> {};

TEST_P(WoodsDeath, Kills) {
    const DeathCase& c = GetParam();
    SwipeScript s;
    if (*c.script) s = script(c.script);
    LevelHarness h(quiet());
    PlayResult r = h.playLevel(c.level, s, 40000);
    ASSERT_EQ(r.kind, PlayResult::Kind::died) << c.name << ": " << game::resultName(r.kind) << " " << r.error;
    ASSERT_NE(h.level(), nullptr);
    if (c.onPath) {
        EXPECT_GT(h.level()->pathContactCount(), 0u) << c.name;
    } else {
        EXPECT_EQ(h.level()->pathContactCount(), 0u) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Woods, WoodsDeath,
                         ::testing::Values(DeathCase{"Level51OffTheTrail", 51, "", false},
                                           DeathCase{"Level51Axe", 51, "lvl51_axe.swipes", true},
                                           DeathCase{"Level52OffTheTrail", 52, "", false},
                                           DeathCase{"Level52Sword", 52, "lvl52_sword.swipes", true},
                                           DeathCase{"Level53OffTheTrail", 53, "", false},
                                           DeathCase{"Level53Sword", 53, "lvl53_sword.swipes", true},
                                           DeathCase{"Level54OffTheTrail", 54, "", false},
                                           DeathCase{"Level54Chain", 54, "lvl54_chain.swipes", true},
                                           DeathCase{"Level55OffTheTrail", 55, "", false},
                                           DeathCase{"Level56OffTheTrail", 56, "", false},
                                           DeathCase{"Level56Bridge", 56, "lvl56_bridge.swipes", true},
                                           DeathCase{"Level57OffTheTrail", 57, "", false},
                                           DeathCase{"Level57Shield", 57, "lvl57_shield.swipes", true},
                                           DeathCase{"Level58OffTheTrail", 58, "", false}),
                         [](const ::testing::TestParamInfo<DeathCase>& i) { return std::string(i.param.name); });

// --- The bow of level 58 ------------------------------------------------------------------

// A hero held still at the start is shot when the bow is fully drawn, and
// the bow has faced it all along.
TEST(WoodsBow, ShootsAStillHeroWhenFullyDrawn) {
    LevelHarness h(quiet());
    ASSERT_TRUE(h.enterLevel(58));
    ASSERT_TRUE(h.tapTitleCard());
    game::LevelScene* level = h.level();
    ASSERT_NE(level, nullptr);
    eng::DisplayObject* hero = level->hero();
    ASSERT_TRUE(hero && hero->body);
    hero->body->setGravityScale(0);
    hero->body->setLinearVelocity(0, 0);

    PlayResult r = h.play({}, 19900);
    ASSERT_EQ(r.kind, PlayResult::Kind::playing);
    eng::DisplayObject* nocked = level->object("img");
    ASSERT_NE(nocked, nullptr);
    const float aim = *game::aimAngle(hero->x, hero->y, nocked->x, nocked->y);
    EXPECT_NEAR(nocked->rotation, aim, 0.5f);
    EXPECT_NEAR(level->object("bow")->rotation, aim + 90, 0.5f);
    EXPECT_GT(nocked->x, 340.f);  // drawn back

    r = h.play({}, 21000);
    ASSERT_EQ(r.kind, PlayResult::Kind::died) << game::resultName(r.kind);
    EXPECT_GT(level->pathContactCount(), 0u);
}

// --- The archers of level 55 -------------------------------------------------------------

// A hero held still in the first archer's line, on the trail, is shot when
// that archer first looses, about five seconds after the tap.
TEST(WoodsArchers, ShootAStillHeroInTheirLine) {
    LevelHarness h(quiet());
    ASSERT_TRUE(h.enterLevel(55));
    ASSERT_TRUE(h.tapTitleCard());
    game::LevelScene* level = h.level();
    ASSERT_NE(level, nullptr);
    SwipeScript s = script("lvl55.swipes");
    eng::DisplayObject* hero = level->hero();
    ASSERT_TRUE(hero && hero->body);
    // The winning run reaches the line at about 3.4 s.
    constexpr float kAtLineMs = 3400;
    SwipeScript upToLine;
    for (const game::ScriptAction& a : s.actions)
        if (a.at < kAtLineMs) upToLine.actions.push_back(a);
    PlayResult r = h.play(upToLine, kAtLineMs);
    ASSERT_EQ(r.kind, PlayResult::Kind::playing);
    ASSERT_NEAR(hero->x, 118, 10);
    hero->body->setGravityScale(0);
    hero->body->setLinearVelocity(0, 0);
    r = h.play({}, 4800);
    ASSERT_EQ(r.kind, PlayResult::Kind::playing) << r.endMs << " " << hero->x << "," << hero->y;
    r = h.play({}, 6000);
    ASSERT_EQ(r.kind, PlayResult::Kind::died) << game::resultName(r.kind);
    EXPECT_GT(level->pathContactCount(), 0u);
}

}  // namespace
