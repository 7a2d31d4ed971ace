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
#include "lvl29_route.h"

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
    level_test::caseOf(cases, 29).steered = industrial_routes::lvl29Route;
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
                         level_test::deathCaseName);

}  // namespace
