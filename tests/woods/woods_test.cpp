// The Woods world played headless, as a player would: every level is won
// by its committed script at human pace, and every way to die in it kills.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axe_route.h"
#include "game/lvls/families/aim_angle.h"
#include "testing/level_harness.h"
#include "game/lvls/51-60/woods.h"
#include "game/myvars.h"
#include "support/boss_corner.h"
#include "support/level_proof.h"
#include "support/level_proof_tests.h"

namespace {

using game::LevelHarness;
using game::PlayResult;
using game::SwipeScript;

using level_test::DeathCase;
using level_test::LevelDeath;
using level_test::LevelWin;
using level_test::harness;
using level_test::script;

// --- Each level is won by its script, and every way to die kills --------------------------

// Level 51 throws its axes at a beat drawn anew at every entry: a player
// who watches them waits for a gap and climbs through it.
std::vector<level_test::WinCase> woodsWins() {
    std::vector<level_test::WinCase> cases = level_test::winCases({51, 52, 53, 54, 55, 56, 57, 58, 59, 60}, 90000);
    level_test::caseOf(cases, 51).steered = level_test::axeDodgingRoute;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Woods, LevelWin, ::testing::ValuesIn(woodsWins()), level_test::winCaseName);

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(Woods, LevelDeath,
                         ::testing::Values(DeathCase{"Level51OffTheTrail", 51, "", W::OffPath},
                                           DeathCase{"Level51Axe", 51, "lvl51_axe.swipes", W::OnPath},
                                           DeathCase{"Level52OffTheTrail", 52, "", W::OffPath},
                                           DeathCase{"Level52Sword", 52, "lvl52_sword.swipes", W::OnPath},
                                           DeathCase{"Level53OffTheTrail", 53, "", W::OffPath},
                                           DeathCase{"Level53Sword", 53, "lvl53_sword.swipes", W::OnPath},
                                           DeathCase{"Level54OffTheTrail", 54, "", W::OffPath},
                                           DeathCase{"Level54Chain", 54, "lvl54_chain.swipes", W::OnPath},
                                           DeathCase{"Level55OffTheTrail", 55, "", W::OffPath},
                                           DeathCase{"Level56OffTheTrail", 56, "", W::OffPath},
                                           DeathCase{"Level56Bridge", 56, "lvl56_bridge.swipes", W::OnPath},
                                           DeathCase{"Level57OffTheTrail", 57, "", W::OffPath},
                                           DeathCase{"Level57Shield", 57, "lvl57_shield.swipes", W::OnPath},
                                           DeathCase{"Level58OffTheTrail", 58, "", W::OffPath},
                                           DeathCase{"Level59OffTheTrail", 59, "", W::OffPath},
                                           // The arena has no trail: left alone the hero sinks into the frame.
                                           DeathCase{"Level60Frame", 60, "", W::OffPath}),
                         level_test::deathCaseName);

// --- A death freezes level 59 ---------------------------------------------------------------

// Off the trail: the halberd stops where it is and the hero stops spinning,
// and only the hero's fall goes on.
TEST(WoodsHalberd, DeathStopsEveryTweenButTheFall) {
    auto h = harness();
    PlayResult r = h->playLevel(59, {}, 40000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Died) << game::resultName(r.kind);
    game::LevelScene* level = h->level();
    ASSERT_NE(level, nullptr);
    eng::DisplayObject* hero = level->hero();
    eng::DisplayObject* halberd = level->object("displayImg");
    ASSERT_TRUE(hero && halberd);
    const float spin = hero->rotation, heroY = hero->y;
    const float hx = halberd->x, hy = halberd->y, hr = halberd->rotation;
    h->kit().ms(600);
    ASSERT_EQ(h->level(), level);
    EXPECT_FLOAT_EQ(hero->rotation, spin);
    EXPECT_GT(hero->y, heroY + 50);
    EXPECT_FLOAT_EQ(halberd->x, hx);
    EXPECT_FLOAT_EQ(halberd->y, hy);
    EXPECT_FLOAT_EQ(halberd->rotation, hr);
}

// --- The bow of level 58 ------------------------------------------------------------------

// A hero held still at the start is shot when the bow is fully drawn, and
// the bow has faced it all along.
TEST(WoodsBow, ShootsAStillHeroWhenFullyDrawn) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(58));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* level = h->level();
    ASSERT_NE(level, nullptr);
    eng::DisplayObject* hero = level->hero();
    ASSERT_TRUE(hero && hero->body);
    hero->body->setGravityScale(0);
    hero->body->setLinearVelocity(0, 0);

    PlayResult r = h->play({}, 19900);
    ASSERT_EQ(r.kind, PlayResult::Kind::Playing);
    eng::DisplayObject* nocked = level->object("img");
    ASSERT_NE(nocked, nullptr);
    const float aim = *game::aimAngle(hero->x, hero->y, nocked->x, nocked->y);
    EXPECT_NEAR(nocked->rotation, aim, 0.5f);
    EXPECT_NEAR(level->object("bow")->rotation, aim + 90, 0.5f);
    EXPECT_GT(nocked->x, 340.f);  // drawn back

    r = h->play({}, 21000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Died) << game::resultName(r.kind);
    EXPECT_GT(level->pathContactCount(), 0u);
}

// --- Held still in a hazard's way ---------------------------------------------------------

// The hero rolls its level's winning run up to `atMs`, is then held still
// there on the trail, lives until `aliveUntilMs` and is killed by the
// hazard by `deadByMs`.
struct HeldStillCase {
    const char* name;
    int level;
    float atMs, aliveUntilMs, deadByMs;
    bool onTrail = true;  // the boss arena has none
};

void PrintTo(const HeldStillCase& c, std::ostream* os) { *os << c.name; }

class WoodsHeldStill : public ::testing::TestWithParam<HeldStillCase> {};

TEST_P(WoodsHeldStill, TheHazardComesToIt) {
    const HeldStillCase& c = GetParam();
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(c.level));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* level = h->level();
    ASSERT_NE(level, nullptr);
    SwipeScript run = script("lvl" + std::to_string(c.level) + ".swipes"), upTo;
    for (const game::ScriptAction& a : run.actions)
        if (a.at < c.atMs) upTo.actions.push_back(a);
    ASSERT_EQ(h->play(upTo, c.atMs).kind, PlayResult::Kind::Playing);
    eng::DisplayObject* hero = level->hero();
    ASSERT_TRUE(hero && hero->body);
    hero->body->setGravityScale(0);
    hero->body->setLinearVelocity(0, 0);
    PlayResult r = h->play({}, c.aliveUntilMs);
    ASSERT_EQ(r.kind, PlayResult::Kind::Playing) << r.endMs;
    r = h->play({}, c.deadByMs);
    ASSERT_EQ(r.kind, PlayResult::Kind::Died) << game::resultName(r.kind);
    if (c.onTrail) {
        EXPECT_GT(level->pathContactCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Woods, WoodsHeldStill,
    ::testing::Values(
        // In the first archer's line: its first shot comes about 5 s after the tap.
        HeldStillCase{"Level55Arrow", 55, 3400, 4800, 6000},
        // Down the left side, where the halberd's long whirl ends.
        HeldStillCase{"Level59Halberd", 59, 2450, 9000, 17500},
        // Halfway up the winning run, with the knight just below: its sword
        // swings up into the hero (touching the knight itself is harmless).
        HeldStillCase{"Level60Sword", 60, 18000, 18300, 19500, false}),
    [](const ::testing::TestParamInfo<HeldStillCase>& i) { return std::string(i.param.name); });

TEST(WoodsBoss, FlowerKeepsClearOfTheFrameOnTallScreens) {
    level_test::expectFlowerClearOfTheFrameOnTallScreens(game::woodsLevel60);
}

}  // namespace
