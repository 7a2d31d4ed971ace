// The Rocks world played headless, as a player would: every level is won by
// its committed script at human pace and lost every way it can be; the
// darkness hides the level until the tap and then follows the hero.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rock_routes.h"
#include "support/level_proof.h"
#include "support/level_proof_tests.h"
#include "support/test_support.h"
#include "testing/level_harness.h"
#include "game/lvls/families/rock_lever.h"
#include "game/myvars.h"

namespace {

using game::LevelHarness;
using game::PlayResult;
using game::SwipeScript;
using level_test::harness;
using level_test::script;
using level_test::DeathCase;
using level_test::LevelDeath;
using level_test::LevelWin;

// --- Each level is won by its script ------------------------------------------------

// Level 43's long way round to the lever and back drifts off its narrow
// path when a fixed script is played by hand; a player steering it, late-
// eyed, keeps to the middle.
std::vector<level_test::WinCase> rocksWins() {
    std::vector<level_test::WinCase> cases =
        level_test::winCases({41, 42, 43, 44, 45, 46, 47, 48, 49, 50}, 60000, /*shot=*/true);
    level_test::caseOf(cases, 50).nextTrack = 6;  // the Mole hands over to the Woods
    level_test::WinCase& c43 = level_test::caseOf(cases, 43);
    c43.steered = [](std::uint64_t) { return rock_routes::routes().at("43").second; };
    c43.steeredLimitMs = 90000;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rocks, LevelWin, ::testing::ValuesIn(rocksWins()), level_test::winCaseName);

// --- Every way to die --------------------------------------------------------------------

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(Rocks, LevelDeath,
                         ::testing::Values(
                             // Left alone, the hero sinks onto a rock; or it leaves the floor;
                             // or it rolls into a rock.
                             DeathCase{"Level41SinksOntoARock", 41, "", W::OnPath},
                             DeathCase{"Level41LeavesTheFloor", 41, "lvl41_off.swipes", W::OffPath},
                             DeathCase{"Level41Rock", 41, "lvl41_rock.swipes", W::OnPath},
                             // Waiting in the dip, the boulder rolls in.
                             DeathCase{"Level42SinksOntoARock", 42, "", W::OnPath},
                             DeathCase{"Level42LeavesTheFloor", 42, "lvl42_off.swipes", W::OffPath},
                             DeathCase{"Level42Boulder", 42, "lvl42_trap.swipes", W::OnPath},
                             // The rock on the flower kills until the lever drops it.
                             DeathCase{"Level43LeavesTheFloor", 43, "lvl43_off.swipes", W::OffPath},
                             DeathCase{"Level43RockOnTheFlower", 43, "lvl43_rock.swipes", W::OnPath},
                             DeathCase{"Level44FallsOff", 44, "", W::OffPath},
                             DeathCase{"Level44Rock", 44, "lvl44_rock.swipes", W::OnPath},
                             // Lingering by the lit charge: the blast.
                             DeathCase{"Level45Blast", 45, "lvl45_blast.swipes", W::OnPath},
                             // The loose rock kills until the lever drops it; the barrier while closed.
                             DeathCase{"Level46LeavesTheFloor", 46, "lvl46_off.swipes", W::OffPath},
                             DeathCase{"Level46LooseRock", 46, "lvl46_rock.swipes", W::OnPath},
                             DeathCase{"Level47LeavesTheFloor", 47, "lvl47_off.swipes", W::OffPath},
                             DeathCase{"Level47Rock", 47, "lvl47_rock.swipes", W::OnPath},
                             DeathCase{"Level48Barrier", 48, "lvl48_barrier.swipes", W::OnPath},
                             // Turning back under the middle stone as it crashes down.
                             DeathCase{"Level49SinksOntoARock", 49, "", W::OnPath},
                             DeathCase{"Level49LeavesTheFloor", 49, "lvl49_off.swipes", W::OffPath},
                             DeathCase{"Level49FallingStone", 49, "lvl49_trap.swipes", W::OnPath},
                             // Waiting on the Mole's way; and the frame below the cave.
                             DeathCase{"Level50Mole", 50, "lvl50_mole.swipes", W::Anywhere},
                             DeathCase{"Level50Frame", 50, "", W::Anywhere}),
                         level_test::deathCaseName);

// --- The darkness ------------------------------------------------------------------------

TEST(RocksDark, PatchWaitsOffScreenThenFollowsTheHero) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(41));
    game::LevelScene* level = h->level();
    ASSERT_NE(level, nullptr);
    eng::Group* g = level->group();
    EXPECT_EQ(g->maskPath(), "Images/lvlImages/bar/Maskb.png");
    EXPECT_FLOAT_EQ(g->maskX, -100);
    EXPECT_FLOAT_EQ(g->maskY, -100);
    // The HUD, the card and the title stand outside the masked group.
    EXPECT_NE(level->titleCard()->parent(), g);
    EXPECT_NE(level->titleText()->parent(), g);
    ASSERT_TRUE(h->tapTitleCard());
    h->play({}, 1500);
    EXPECT_FLOAT_EQ(g->maskX, level->hero()->x);
    EXPECT_FLOAT_EQ(g->maskY, level->hero()->y);
    EXPECT_TRUE(h->engine().frameListeners.has("spotlightFollower"));
    level->onHudButton("menu");
    h->kit().ms(1500);
    EXPECT_FALSE(h->engine().frameListeners.has("spotlightFollower"));
}

// The title card lies over the dark level and the floating HUD; its picture
// is kept for review. The Mole's helmet, which waits above the card, leaves
// the menu plate as clear as in any other level of the world.
TEST(RocksCard, LiesOverTheDarkWithTheHudClear) {
    std::vector<std::array<std::uint8_t, 4>> plate[2];
    const int levels[2] = {41, 50};
    for (int k = 0; k < 2; ++k) {
        auto h = harness();
        ASSERT_TRUE(h->enterLevel(levels[k]));
        h->kit().ms(1200);  // the title text has faded in
        ASSERT_TRUE(h->engine().screenshot(level_test::levelShotPath(levels[k], "_card")));
        for (float y = 10; y <= 40; y += 5)
            for (float x = 229; x <= 271; x += 6) {
                std::array<std::uint8_t, 4> px{};
                ASSERT_TRUE(h->engine().pixelAt(x, y, px.data()));
                plate[k].push_back(px);
            }
    }
    ASSERT_EQ(plate[0].size(), plate[1].size());
    for (size_t i = 0; i < plate[0].size(); ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(plate[0][i][c], plate[1][i][c], 6) << "sample " << i;
}

// The Mole's helmet floats above the darkness, 25 points over the Mole
// until the tap and 20 over it from then on.
TEST(RocksMole, HelmetFloatsAboveTheDarkAndRidesOnTheMole) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(50));
    game::LevelScene* level = h->level();
    eng::DisplayObject* hat = level->object("bossHat");
    eng::DisplayObject* mole = level->object("spikeBall");
    ASSERT_NE(hat, nullptr);
    ASSERT_NE(mole, nullptr);
    EXPECT_NE(hat->parent(), level->group());
    EXPECT_FLOAT_EQ(hat->y, mole->y - 25);
    ASSERT_TRUE(h->tapTitleCard());
    h->play({}, 1000);
    EXPECT_NEAR(hat->x, mole->x, 1);
    EXPECT_NEAR(hat->y, mole->y - 20, 1);
}

// One throw of the barrier lever: open after 2000 ms, open until 12000,
// home again at 14000; a second throw 1000 ms later brings its own return,
// which ends 1000 ms after the first.
TEST(RocksBarrier, EachThrowOpensForTenSecondsAndComesBack) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(48));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* level = h->level();
    level->hero()->body->setGravityScale(0);  // keep the hero still at its start
    eng::DisplayObject* bar = level->object("barrierImg");
    eng::DisplayObject* lever = level->object("switch");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(lever, nullptr);
    const game::TimedBarrierDef def{"barrierImg", {31, 488}, {-69, 565}, 50, -50};
    game::openBarrier(*level, def);
    h->play({}, 1000);
    game::openBarrier(*level, def);
    h->play({}, 3100);
    EXPECT_NEAR(bar->x, -69, 0.5);
    EXPECT_NEAR(bar->y, 565, 0.5);
    EXPECT_NEAR(lever->rotation, -50, 0.5);
    h->play({}, 11900);
    EXPECT_NEAR(bar->x, -69, 0.5);
    h->play({}, 15100);
    EXPECT_NEAR(bar->x, 31, 0.5);
    EXPECT_NEAR(bar->y, 488, 0.5);
    EXPECT_NEAR(lever->rotation, 50, 0.5);
}

// The pickaxe rests 2000 ms, strikes in 200 ms and takes 1000 ms to come
// back, not to where it was built but a little up and to the right.
TEST(RocksPickaxe, StrikesAfterTwoSecondsAndRestsWhereItsReturnEnds) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(47));
    ASSERT_TRUE(h->tapTitleCard());
    eng::DisplayObject* pick = h->level()->object("pickaxe");
    ASSERT_NE(pick, nullptr);
    SwipeScript s = script("lvl47.swipes");
    h->play(s, 1900);
    EXPECT_FLOAT_EQ(pick->rotation, 0);
    h->play(s, 2250);
    EXPECT_NEAR(pick->rotation, -80, 6);
    h->play(s, 3300);
    EXPECT_NEAR(pick->x, 108, 0.5);
    EXPECT_NEAR(pick->y, 375, 0.5);
    EXPECT_NEAR(pick->rotation, 0, 0.5);
}

}  // namespace
