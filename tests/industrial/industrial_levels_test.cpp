// The Industrial world played headless, as a player would: every level is
// won by its committed script at human pace, and every way to die in it
// kills.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "support/autopilot.h"
#include "support/level_proof.h"
#include "support/level_proof_tests.h"
#include "support/test_support.h"
#include "testing/level_harness.h"
#include "game/myvars.h"

namespace {

using game::LevelHarness;
using game::PlayResult;
using game::SwipeScript;
using level_test::Waypoint;

using level_test::dataPath;
using level_test::harness;
using level_test::script;
using level_test::DeathCase;
using level_test::LevelDeath;
using level_test::LevelWin;

constexpr float kPlayLimitMs = 70000;

// --- Each level is won by its script ------------------------------------------------

std::vector<level_test::WinCase> industrialWins() {
    std::vector<level_test::WinCase> cases =
        level_test::winCases({21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, kPlayLimitMs);
    level_test::caseOf(cases, 30).nextTrack = 4;  // the boss hands over to the Air
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Industrial, LevelWin, ::testing::ValuesIn(industrialWins()), level_test::winCaseName);

// --- Every way to die --------------------------------------------------------------------

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(Industrial, LevelDeath,
                         ::testing::Values(
                             // Left alone, the hero sinks off the landing before an arm comes upright.
                             DeathCase{"Level21FallsOffTheLanding", 21, "", W::OffPath},
                             // Off the pad's edge, away from the first cross.
                             // Left alone, the hero sinks into the upper gear; or it leaves the slalom.
                             DeathCase{"Level22SinksIntoTheGear", 22, "", W::OnPath},
                             DeathCase{"Level22LeavesTheSlalom", 22, "lvl22_off.swipes", W::OffPath},
                             DeathCase{"Level23LeavesThePad", 23, "lvl23_off.swipes", W::OffPath},
                             // Sinking off the catwalk, or waiting on it in a hammer's sweep.
                             DeathCase{"Level24FallsOffTheCatwalk", 24, "", W::OffPath},
                             DeathCase{"Level24Hammer", 24, "lvl24_hammer.swipes", W::OnPath},
                             // Sinking off the narrow walkway, or brushing the big gear's teeth.
                             DeathCase{"Level25FallsOffTheWalkway", 25, "", W::OffPath},
                             DeathCase{"Level25Gear", 25, "lvl25_gear.swipes", W::Anywhere},
                             // Left alone, the hero sinks off the walkway; or it waits in a saw's lane.
                             DeathCase{"Level26FallsOff", 26, "", W::OffPath},
                             DeathCase{"Level26Saw", 26, "lvl26_saw.swipes", W::OnPath},
                             // Left alone, the hero sinks into the machine; or a smasher finds it.
                             DeathCase{"Level27SinksIntoTheMachine", 27, "", W::OnPath},
                             DeathCase{"Level27Smasher", 27, "lvl27_smasher.swipes", W::OnPath},
                             // Left alone, the hero sinks off the walkway; the closed gate kills.
                             // Left alone, the hero sinks off the pad; or a gear meets it on the hand.
                             DeathCase{"Level28FallsOffThePad", 28, "", W::OffPath},
                             DeathCase{"Level28Gear", 28, "lvl28_gear.swipes", W::OnPath},
                             DeathCase{"Level29FallsOff", 29, "", W::OffPath},
                             DeathCase{"Level29ClosedGate", 29, "lvl29_gate.swipes", W::OnPath},
                             // The Industrialist's arena: the frame below the screen, the barrier line.
                             DeathCase{"Level30Frame", 30, "", W::Anywhere},
                             DeathCase{"Level30Barrier", 30, "lvl30_barrier.swipes", W::Anywhere},
                             // A dropped gear is no path: the hero dies once it has come and gone.
                             DeathCase{"Level30DroppedGear", 30, "lvl30_gear.swipes", W::OffPath}),
                         [](const ::testing::TestParamInfo<DeathCase>& i) { return std::string(i.param.name); });

// --- Designing the scripts -----------------------------------------------------------------
// Run by hand (--gtest_also_run_disabled_tests --gtest_filter=*WriteScripts*):
// steers the hero along each level's route and writes what it did.

struct Plan {
    const char* file;
    int level;
    std::vector<Waypoint> route;
    bool mustWin = true;
};

bool bossHeadsRight(game::LevelScene& level) {
    static float lastX = 0;
    const eng::DisplayObject* boss = level.object("spikeBall");
    const bool right = boss && boss->x > 180 && boss->x > lastX;
    if (boss) lastX = boss->x;
    return right;
}

// The riding end of level 28's clock hand.
constexpr level_test::Orbit kClockHand{160, 240, 145, -359.f / 25};

Waypoint ride(float radius, float untilMs) { return Waypoint::riding(kClockHand, radius, untilMs); }

const std::vector<Plan>& plans() {
    static const std::vector<Plan> p = {
        // Down the upright arm to the hub, wait there for the next arm to come round, then on down.
        // Wait on the landing for an arm to come upright, ride it to the hub, wait there for the
        // next one to point down, then on down to the flower.
        {"lvl21.swipes", 21, {{159, 80, 2400}, {159, 110, 0, 14, 40}, {160, 240, 9800, 14, 40}, {158, 392, 0, 14, 55}}},
        // The slalom round the two gears.
        {"lvl22.swipes", 22, {{118, 82}, {90, 147}, {108, 208}, {160, 228}, {212, 250}, {230, 305},
                              {210, 366}, {155, 412}}},
        // Off the slalom to the left.
        {"lvl22_off.swipes", 22, {{118, 82}, {10, 110, 9000}}, false},
        // Hub to hub down the zigzag, then on to the flower.
        {"lvl23.swipes", 23, {{115, 131}, {212, 230}, {113, 327}, {104, 415}}},
        {"lvl23_off.swipes", 23, {{-60, 59, 0, 14, 40}}, false},
        // Behind the lower hammer's return, a wait on the middle landing through two slams, ahead of
        // the left hammer's return, a wait under the upper hammer's slam, ahead of its return.
        {"lvl24.swipes", 24, {{120, 434}, {174, 420, 6000}, {184, 330, 0, 14, 40}, {190, 232, 10950, 10, 40}, {135, 222, 0, 18, 55}, {126, 180, 0, 16, 55},
                              {165, 130, 16960, 10}, {190, 100, 0, 20, 50}, {160, 52, 0, 18, 50}, {100, 42},
                              {45, 46}}},
        // Along the big gear's teeth.
        {"lvl25.swipes", 25, {{98, 78}, {80, 132}, {118, 198}, {124, 260}, {104, 328}, {140, 390}, {230, 410}}},
        {"lvl25_gear.swipes", 25, {{98, 78}, {70, 160, 9000}}, false},
        // Over the top and down the upper lane before its saw comes, a wait in the middle for the
        // lower saw to withdraw, down its lane, along the floor and up to the flower.
        {"lvl26.swipes", 26, {{50, 56, 0, 18, 45}, {130, 44, 0, 18, 50}, {230, 50, 0, 18, 50}, {256, 100, 0, 18, 45}, {256, 190, 0, 16, 45},
                              {230, 238, 0, 18, 50}, {110, 244, 13400, 14, 50}, {104, 330, 0, 16, 50}, {116, 428},
                              {220, 436}, {300, 430, 25800}, {296, 360}}},
        // Waiting in the upper lane: the saw comes.
        {"lvl26_saw.swipes", 26, {{40, 60}, {130, 44}, {230, 50}, {256, 140, 30000}}, false},
        // Down into the machine, under the first smasher as it climbs clear, a wait for the second,
        // then along the belt and out.
        {"lvl27.swipes", 27, {{73, 258, 0, 12, 30}, {140, 260, 6800, 10, 30}, {230, 262, 0, 12, 40},
                              {255, 325}, {267, 370}}},
        // Straight along the belt: the first smasher comes down.
        {"lvl27_smasher.swipes", 27, {{73, 258, 0, 12, 30}, {140, 260, 30000, 10}}, false},
        // Round by the wheels to the lever, back across the middle once the gate has dropped, up
        // through it to the flower.
        {"lvl29.swipes", 29, {{118, 294}, {156, 368}, {214, 320}, {260, 232}, {262, 140}, {258, 96, 0, 8},
                              {200, 190}, {120, 212}, {52, 212, 0, 12}, {48, 150}, {47, 66}}},
        // Straight up at the closed gate.
        {"lvl29_gate.swipes", 29, {{52, 150, 20000, 8}}, false},
        // Under the left barrier by the wall until the boss heads off to the right, up through the
        // left gap, a wait above the barrier by the wall until it heads right again, then up to the
        // flower.
        {"lvl30.swipes", 30, {{18, 400, 0, 14}, {18, 400, 0, 16, 20, bossHeadsRight}, {92, 320, 0, 16, 45},
                              {92, 250, 0, 14, 45}, {26, 205, 0, 14}, {26, 200, 0, 16, 20, bossHeadsRight},
                              {45, 95, 0, 16, 45}, {40, 45}}},
        // Up through the left gap while the boss drops gears right over it: one touches the hero
        // and falls away.
        {"lvl30_gear.swipes", 30, {{92, 330, 0, 16, 55}, {92, 250, 0, 14, 50}, {28, 205, 0, 14}, {28, 200, 30000}},
         false},
        // Straight up under the left barrier.
        {"lvl30_barrier.swipes", 30, {{30, 240, 20000}}, false},
        // To the pad's inner corner, onto the hand as it comes by, then in and out along it past
        // each gear to the flower.
        {"lvl28.swipes", 28, {{98, 390, 2200, 10, 35}, ride(158, 2500), ride(118, 3700), ride(118, 5800),
                              ride(135, 6600), ride(135, 8300), ride(100, 9400), ride(85, 10300), ride(85, 14000),
                              ride(125, 17500), ride(132, 30000)}},
        // Riding the hand without sliding along it: the first gear it passes.
        {"lvl28_gear.swipes", 28, {{98, 390, 2200, 10, 35}, ride(158, 2500), ride(158, 30000)}, false},
        // Up the climb and waiting there: the lower hammer's next slam.
        {"lvl24_hammer.swipes", 24, {{120, 434}, {174, 420}, {184, 330, 14000}}, false},
    };
    return p;
}

TEST(IndustrialScripts, DISABLED_WriteScripts) {
    const char* only = std::getenv("WOBI_SCRIPT");
    for (const Plan& plan : plans()) {
        if (only && std::string(only) != plan.file) continue;
        level_test::AutopilotRun run = level_test::autopilot(plan.level, plan.route);
        const bool ok = plan.mustWin ? run.result.kind == PlayResult::Kind::Won
                                     : run.result.kind == PlayResult::Kind::Died;
        EXPECT_TRUE(ok) << plan.file << ": " << game::resultName(run.result.kind) << " at " << run.result.endMs;
        // A draft that did not do what it should stays out of the data folder.
        std::ofstream f(ok ? dataPath(plan.file) : std::string("/tmp/") + plan.file + ".failed");
        f << formatSwipeScript(run.script);
        std::ofstream track(std::string("/tmp/") + plan.file + ".track");
        for (size_t i = 0; i < run.result.track.size(); i += 30)
            track << run.result.track[i].ms << " " << run.result.track[i].x << " " << run.result.track[i].y << "\n";
    }
}

}  // namespace
