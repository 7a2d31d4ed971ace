// The Air world played headless, as a player would: every level is won by
// its committed script at human pace, every way to die in it kills, and the
// Aviator's win opens the Rocks world.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/autopilot.h"
#include "support/boss_corner.h"
#include "support/level_proof.h"
#include "support/level_proof_tests.h"
#include "support/test_support.h"
#include "game/lvls/31-40/air.h"
#include "testing/level_harness.h"
#include "game/lvls/lvlSelect/select.h"
#include "game/myvars.h"
#include "lvl33_route.h"

namespace {

using game::PlayResult;
using game::SwipeScript;
using level_test::Waypoint;
using level_test::dataPath;
using level_test::harness;
using level_test::script;
using level_test::DeathCase;
using level_test::LevelDeath;
using level_test::LevelWin;
using level_test::playToWin;

constexpr float kPlayLimitMs = 70000;

// --- Each level is won by its script ------------------------------------------------

std::vector<level_test::WinCase> airWins() {
    std::vector<level_test::WinCase> cases =
        level_test::winCases({31, 32, 33, 34, 36, 37, 38, 39, 40}, kPlayLimitMs, /*shot=*/true);
    level_test::caseOf(cases, 33).steered = air_routes::lvl33Route;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Air, LevelWin, ::testing::ValuesIn(airWins()), level_test::winCaseName);

// Level 38's win throws the lever on the way round: the ball lies below the
// screen, its body with it, and the lever is over.
TEST(AirLever, TheWinOfLevel38DropsTheBall) {
    std::unique_ptr<game::LevelHarness> h;
    playToWin(38, kPlayLimitMs, h);
    ASSERT_NE(h->level(), nullptr);
    const eng::DisplayObject* ball = h->level()->object("img");
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->y, 500);
    EXPECT_FLOAT_EQ(h->level()->object("switch")->rotation, 50);
}


// --- Every way to die --------------------------------------------------------------------

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(Air, LevelDeath,
                         ::testing::Values(
                             // Left alone, the hero sinks off the cloud.
                             DeathCase{"Level31FallsOff", 31, "", W::OffPath},
                             // Waiting in the dip of the cloud: the first flyer sweeps through it.
                             DeathCase{"Level31Flyer", 31, "lvl31_flyer.swipes", W::OnPath},
                             // Left alone, the hero sinks against the turning hull; or it pushes
                             // into the wall beside the floor.
                             DeathCase{"Level32SinksOntoTheHull", 32, "", W::OnPath},
                             DeathCase{"Level32Hull", 32, "lvl32_hull.swipes", W::OnPath},
                             // Left alone, the hero is left behind by its cloud; or it sinks
                             // onto the carrier under the cloud.
                             DeathCase{"Level33LeftBehind", 33, "", W::OffPath},
                             DeathCase{"Level33Carrier", 33, "lvl33_carrier.swipes", W::OnPath},
                             DeathCase{"Level36FallsOff", 36, "", W::OffPath},
                             // Waiting in the gap of the upper rotors: a blade comes round.
                             DeathCase{"Level36Rotor", 36, "lvl36_rotor.swipes", W::OnPath},
                             // Left alone, the hero sinks off the path; waiting, the chaser finds it.
                             DeathCase{"Level39FallsOff", 39, "", W::OffPath},
                             DeathCase{"Level39Chaser", 39, "lvl39_chaser.swipes", W::OnPath},
                             // Left alone, the hero sinks onto the first carrier.
                             DeathCase{"Level37SinksOntoTheCarrier", 37, "", W::OnPath},
                             // Left alone, the hero sinks off the pad before the cup comes; or it
                             // drops off the pad too soon, onto the cup's rim.
                             DeathCase{"Level34FallsOff", 34, "", W::OffPath},
                             DeathCase{"Level34Hull", 34, "lvl34_hull.swipes", W::OnPath},
                             // The same two at level 38's start cross; riding round without
                             // throwing the lever, the hero meets the spiked ball.
                             DeathCase{"Level38FallsOff", 38, "", W::OffPath},
                             DeathCase{"Level38Hull", 38, "lvl34_hull.swipes", W::OnPath},
                             DeathCase{"Level38SpikeBall", 38, "lvl38_ball.swipes", W::OnPath}),
                         level_test::deathCaseName);

// --- The Aviator ------------------------------------------------------------------------

constexpr int kAviator = 40;

TEST(AirBoss, WinOpensTheRocksAndHandsTheMusicToItsTrack) {
    game::HarnessOptions o;
    o.audio = true;
    game::LevelHarness h(o);
    game::MyVars& v = game::myVars();
    v.bgAudioOn = true;
    ASSERT_TRUE(h.enterLevel(kAviator));
    eng::Audio& audio = *h.engine().audio;
    EXPECT_EQ(v.musicArrayNum, game::kBossTrack);
    EXPECT_EQ(audio.playing(eng::Audio::kMusicChannel), v.MusicArray[game::kBossTrack]);
    ASSERT_TRUE(h.tapTitleCard());

    PlayResult r = h.play(script("lvl40.swipes"), kPlayLimitMs);
    ASSERT_EQ(r.kind, PlayResult::Kind::Won) << game::resultName(r.kind) << " at " << r.endMs;
    EXPECT_EQ(v.musicArrayNum, 5);
    EXPECT_EQ(v.currentLvl, 41);
    EXPECT_EQ(v.highestLvl, 41);

    // The win screen saves the Rocks track with the progress and plays it.
    ASSERT_TRUE(h.kit().waitForScene("winning", 6000));
    eng::Box saved(*h.engine().storage, "myData");
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.getInt("musicArrayNum"), 5);
    EXPECT_EQ(saved.getInt("highestLvl"), 41);
    EXPECT_EQ(audio.playing(eng::Audio::kMusicChannel), v.MusicArray[5]);

    // The world picker opens the Rocks tile, and only that far.
    ASSERT_TRUE(h.engine().scenes.gotoScene("chooselevel"));
    ASSERT_TRUE(h.kit().waitForScene("chooselevel", 3000));
    eng::DisplayObject* rocks = h.engine().display.stage().findByName(game::levelGridSceneId(5));
    eng::DisplayObject* woods = h.engine().display.stage().findByName(game::levelGridSceneId(6));
    ASSERT_NE(rocks, nullptr);
    ASSERT_NE(woods, nullptr);
    EXPECT_TRUE(static_cast<bool>(rocks->onTap));
    EXPECT_FALSE(static_cast<bool>(woods->onTap));
}

// Where the circuit, the loops and the hat stand at their turning points.
TEST(AirBoss, CircuitLoopsAndHatKeepTheirTimes) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(kAviator));
    game::LevelScene& level = *h->level();
    const eng::DisplayObject& boss = *level.object("spikeBall");
    const eng::DisplayObject& hat = *level.object("bossHat");
    const eng::DisplayObject& flyer1 = *level.object("flyer1");
    const eng::DisplayObject& flyer2 = *level.object("flyer2");
    EXPECT_FLOAT_EQ(hat.y, boss.y - 25);
    ASSERT_TRUE(h->tapTitleCard());
    // The hero sits the run out: nothing touches it, nothing pulls it.
    level.hero()->body->setActive(false);
    auto playTo = [&](float ms) { ASSERT_EQ(h->play({}, ms).kind, PlayResult::Kind::Playing) << ms; };
    // Each leg starts on the frame after the one before ends, so later
    // turning points come a frame or two late.
    constexpr float kNear = 3;
    for (float ms : {3500.f, 6500.f, 9000.f, 10000.f, 13000.f}) {
        playTo(ms);
        if (HasFatalFailure()) return;
        // The second flyer lands on its rows, never beyond x 55 to 300.
        if (ms != 9000.f) {
            EXPECT_NEAR(flyer2.y, std::fmod(ms, 6500.f) == 0 ? 73 : 419, kNear) << ms;
        }
        EXPECT_GE(flyer2.x, 55) << ms;
        EXPECT_LE(flyer2.x, 300) << ms;
        // The hat rides 20 above the boss.
        EXPECT_NEAR(hat.x, boss.x, kNear) << ms;
        EXPECT_NEAR(hat.y, boss.y - 20, kNear) << ms;
        if (ms == 9000.f) {
            // One circuit: the boss is back at its start.
            EXPECT_NEAR(boss.x, 81, kNear);
            EXPECT_NEAR(boss.y, 121, kNear);
        }
        if (ms == 10000.f) {
            // The first flyer at the lowest corner of its zigzag.
            EXPECT_NEAR(flyer1.x, 289, kNear);
            EXPECT_NEAR(flyer1.y, 441, kNear);
        }
    }
}

TEST(AirBoss, FlowerKeepsClearOfTheFrameOnTallScreens) {
    level_test::expectFlowerClearOfTheFrameOnTallScreens(game::airLevel40);
}

// Each lethal thing of the arena kills; for every draw of the second flyer's
// landings, what the hero touched is the thing the case names.
struct BossDeath {
    const char* name;
    const char* script;  // "" = no swipes: the hero sinks into the frame
    const char* killer;  // "frame", or the name the level keeps it under
    std::vector<std::uint64_t> seeds;  // 0 = the harness's own
};

void PrintTo(const BossDeath& c, std::ostream* os) { *os << c.name; }

// What the hero at `p` touches: the nearest lethal thing within its reach.
std::string touching(game::LevelScene& level, const game::TrackPoint& p) {
    constexpr float kHero = 29, kSlack = 4;
    // The frame: 50 beyond the sides, 100 beyond the top and bottom.
    const float wall = std::min({p.x + 50, 370 - p.x, p.y + 100, 580 - p.y});
    std::string best = "frame";
    float gap = wall - kHero;
    struct Reach {
        const char* name;
        float reach;  // the boss's circle; the flyer's spikes, at their longest
    };
    for (Reach r : {Reach{"spikeBall", 30}, Reach{"flyer1", 23}, Reach{"flyer2", 23}}) {
        const eng::DisplayObject* o = level.object(r.name);
        if (!o) continue;
        const float g = std::hypot(o->x - p.x, o->y - p.y) - kHero - r.reach;
        if (g < gap) {
            gap = g;
            best = r.name;
        }
    }
    return gap < kSlack ? best : "nothing";
}

class AirBossDeath : public ::testing::TestWithParam<BossDeath> {};

TEST_P(AirBossDeath, Kills) {
    const BossDeath& c = GetParam();
    SwipeScript s;
    if (*c.script) s = script(c.script);
    for (std::uint64_t seed : c.seeds) {
        auto h = harness();
        if (seed) h->engine().random.seed(seed);
        PlayResult r = h->playLevel(kAviator, s, kPlayLimitMs);
        ASSERT_EQ(r.kind, PlayResult::Kind::Died) << c.name << " seed " << seed << ": " << game::resultName(r.kind);
        ASSERT_NE(h->level(), nullptr);
        ASSERT_FALSE(r.track.empty());
        EXPECT_EQ(touching(*h->level(), r.track.back()), c.killer) << c.name << " seed " << seed;
        EXPECT_FALSE(game::myVars().gameOn);
        EXPECT_EQ(game::myVars().musicArrayNum, game::kBossTrack);  // only the win hands over
    }
}

INSTANTIATE_TEST_SUITE_P(
    Air, AirBossDeath,
    ::testing::Values(
        // Left alone, the hero sinks into the frame below the screen.
        BossDeath{"Frame", "", "frame", {0, 1001}},
        // Hovering low in the middle: the boss's fourth leg ends beside the start.
        BossDeath{"Boss", "lvl40_boss.swipes", "spikeBall", {0, 1001, 1002}},
        // Waiting at the left edge halfway up: the first flyer's second corner.
        BossDeath{"FirstFlyer", "lvl40_flyer1.swipes", "flyer1", {0, 1001, 1002}},
        // Waiting in the one spot the boss and the first flyer never pass,
        // the second flyer finds the hero sooner or later.
        BossDeath{"SecondFlyer", "lvl40_flyer2.swipes", "flyer2", {1002, 1006, 1015}}),
    [](const ::testing::TestParamInfo<BossDeath>& i) { return std::string(i.param.name); });

}  // namespace
