// The Academic world played headless, as a player would: every level is
// won by its committed script at human pace (the puzzle solved, the box
// gone), and every way to die in it kills.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "lamp_route.h"
#include "support/autopilot.h"
#include "support/dealt_route.h"
#include "support/level_proof.h"
#include "support/level_proof_tests.h"
#include "support/test_support.h"
#include "testing/level_harness.h"
#include "game/lvls/families/shuffle_table.h"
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

// --- Each level is won by its script ------------------------------------------------

// Each win solves its puzzle: the box is gone.
void academicAfterWin(int n, LevelHarness& h) {
    // The lid that knocked the boss out stays open.
    if (n == 70) {
        ASSERT_NE(h.level(), nullptr);
        EXPECT_FLOAT_EQ(h.level()->object("box2")->rotation, -90);
        EXPECT_GT(h.level()->object("spikeBall")->y, 480);
        return;
    }
    // The lever order is reported as it is followed.
    if (n == 62) {
        for (const char* line : {"unlock =1", "unlock =2", "unlock =3", "unlock =4", "unlock =5"})
            EXPECT_TRUE(h.engine().console.contains(line)) << line;
    }
    // The puzzle's box has fallen below the screen.
    ASSERT_NE(h.level(), nullptr);
    if (const eng::DisplayObject* box = h.level()->object("box")) {
        EXPECT_GT(box->y, 480) << "level " << n;
    }
}

// Level 67 deals its slots anew at every entry, so no one script meets every
// deal: there a player who sees where the real flower is steers to it.
std::vector<Waypoint> toDealtFlower(std::uint64_t seed);

std::vector<level_test::WinCase> academicWins() {
    std::vector<level_test::WinCase> cases =
        level_test::winCases({61, 62, 63, 64, 65, 66, 67, 68, 69, 70}, 90000);
    for (level_test::WinCase& c : cases) c.afterWin = academicAfterWin;
    level_test::caseOf(cases, 67).steered = toDealtFlower;
    // Level 65's lamps want many short stops: a player who watches them mends a stray touch.
    level_test::caseOf(cases, 65).steered = level_test::lampByLampRoute;
    level_test::caseOf(cases, 65).steeredLimitMs = 120000;
    level_test::caseOf(cases, 70).nextTrack = 8;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Academic, LevelWin, ::testing::ValuesIn(academicWins()), level_test::winCaseName);

// --- Every way to die --------------------------------------------------------------------

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(Academic, LevelDeath,
                         ::testing::Values(
                             // Left alone, the hero sinks off the ring; down the spur, the box is still there.
                             DeathCase{"Level61FallsOffTheRing", 61, "", W::OffPath},
                             DeathCase{"Level61BoxStillThere", 61, "lvl61_box.swipes", W::OnPath},
                             DeathCase{"Level62FallsOffTheRail", 62, "", W::OffPath},
                             DeathCase{"Level62BoxStillThere", 62, "lvl62_box.swipes", W::OnPath},
                             // Free play: only the box kills, before the puzzle is solved.
                             // Left alone the hero sinks onto the box; off the knobs' frame.
                             DeathCase{"Level66SinksOntoTheBox", 66, "", W::OnPath},
                             DeathCase{"Level66Box", 66, "lvl66_box.swipes", W::OnPath},
                             // The Quiz Master's arena: the frame below, the box's side.
                             DeathCase{"Level70Frame", 70, "", W::Anywhere},
                             DeathCase{"Level70Box", 70, "lvl70_box.swipes", W::Anywhere},
                             // A look-alike kills; so does leaving the spine.
                             DeathCase{"Level67LookAlike", 67, "lvl67_fake.swipes", W::OnPath},
                             DeathCase{"Level67LeavesTheSpine", 67, "lvl67_off.swipes", W::OffPath},
                             DeathCase{"Level63Box", 63, "lvl63_box.swipes", W::Anywhere},
                             DeathCase{"Level64Box", 64, "lvl64_box.swipes", W::Anywhere},
                             DeathCase{"Level65Box", 65, "lvl65_box.swipes", W::Anywhere},
                             DeathCase{"Level68Box", 68, "lvl68_box.swipes", W::Anywhere},
                             DeathCase{"Level69Box", 69, "lvl69_box.swipes", W::Anywhere}),
                         level_test::deathCaseName);

// --- The shuffle that deals level 67's slots ----------------------------------------------

TEST(AcademicShuffle, DealsEverySlotAndLeavesShortListsAlone) {
    auto h = harness();
    eng::Engine& e = h->engine();
    std::vector<int> none;
    game::shuffleTable(&none, e);
    std::vector<int> one{7};
    game::shuffleTable(&one, e);
    EXPECT_EQ(one, std::vector<int>{7});
    game::shuffleTable<int>(nullptr, e);
    EXPECT_TRUE(e.console.contains("shuffleTable() expected a table, got nil"));
    // The last entry turns up in every slot, about equally often.
    int seen[8] = {};
    for (int round = 0; round < 800; ++round) {
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        game::shuffleTable(&list, e);
        for (int k = 0; k < 8; ++k)
            if (list[k] == 8) ++seen[k];
    }
    for (int k = 0; k < 8; ++k) EXPECT_GT(seen[k], 60) << "slot " << k + 1;
}

// Where this entry dealt the real flower, and the way there.
std::vector<Waypoint> toDealtFlower(std::uint64_t seed) {
    return level_test::toToothSlot(level_test::dealtPlace(67, "realFlower", seed));
}

}  // namespace
