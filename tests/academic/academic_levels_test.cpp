// The Academic world played headless, as a player would: every level is
// won by its committed script at human pace (the puzzle solved, the box
// gone), and every way to die in it kills.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "support/autopilot.h"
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
                         [](const ::testing::TestParamInfo<DeathCase>& i) { return std::string(i.param.name); });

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

// --- Designing the scripts -----------------------------------------------------------------
// Run by hand (--gtest_also_run_disabled_tests --gtest_filter=*WriteScripts*):
// steers the hero along each level's route and writes what it did.

struct Plan {
    const char* file;
    int level;
    std::vector<Waypoint> route;
    bool mustWin = true;
};

// The Quiz Master on his dash to the left end of his beat.
bool bossDashesLeft(game::LevelScene& level) {
    static float lastX = 0;
    const eng::DisplayObject* boss = level.object("spikeBall");
    const bool left = boss && boss->x < 100 && boss->x < lastX;
    if (boss) lastX = boss->x;
    return left;
}

// Wait until the box has fallen clear of the flower.
bool boxGone(game::LevelScene& level) {
    const eng::DisplayObject* box = level.object("box");
    return box && box->y > 560;
}

// Where this build dealt the real flower (builds repeat with a seed; 0 = the
// test seed).
eng::Vec2 dealtFlower(const char* name, std::uint64_t seed = 0) {
    game::HarnessOptions o;
    o.audio = false;
    o.seed = seed;
    auto h = std::make_unique<game::LevelHarness>(o);
    if (!h->enterLevel(67)) return {};
    const eng::DisplayObject* f = h->level()->object(name);
    return f ? eng::Vec2{f->x, f->y} : eng::Vec2{};
}

// From the spine along the bar of the flower's row and up (or down) its tooth.
std::vector<Waypoint> toSlot(eng::Vec2 slot) {
    const bool top = slot.y < 240;
    const float bar = top ? 150 : 330, tooth = top ? 118 : 362;
    return {{177, bar, 0, 12}, {slot.x, bar, 0, 10}, {slot.x, tooth, 0, 8, 20}};
}

std::vector<Waypoint> toDealtFlower(std::uint64_t seed) { return toSlot(dealtFlower("realFlower", seed)); }

std::vector<Plan> plans() {
    const eng::Vec2 real = dealtFlower("realFlower");
    // A look-alike in another slot of the same row.
    const eng::Vec2 fake{real.x < 150 ? 209.f : 55.f, real.y};
    std::vector<Plan> p = {
        {"lvl67.swipes", 67, toSlot(real)},
        {"lvl67_fake.swipes", 67, toSlot(fake), false},
        {"lvl67_off.swipes", 67, {{60, 240, 20000}}, false},
        // Up the left side (clear of the top left lever), over to the top right lever, back to
        // the top left one, and down the spur once the box has gone.
        {"lvl61.swipes", 61, {{52, 150}, {60, 112}, {95, 84}, {240, 84}, {270, 68, 0, 10}, {220, 84},
                              {90, 84}, {46, 70, 0, 10}, {100, 84}, {160, 90, 0, 14, 30, boxGone},
                              {160, 130, 0, 14, 25}, {160, 175}}},
        // Along the rail and up the tooth to each lever in the order 1 to 5 (x 92, 220, 28, 284,
        // 156), then down the spur to the flower.
        {"lvl62.swipes", 62, {{92, 225, 0, 10, 50}, {98, 162, 0, 8, 30}, {92, 222, 0, 12, 40},
                              {220, 225, 0, 10, 50}, {226, 162, 0, 8, 30}, {220, 222, 0, 12, 40},
                              {28, 225, 0, 10, 50}, {34, 162, 0, 8, 30}, {28, 222, 0, 12, 40},
                              {284, 225, 0, 10, 50}, {290, 162, 0, 8, 30}, {284, 222, 0, 12, 40},
                              {156, 225, 0, 10, 50}, {162, 162, 0, 8, 30}, {156, 222, 0, 12, 40},
                              {156, 240, 0, 14, 30, boxGone},
                              {156, 300}, {156, 372}}},
        // Down the spur with the box still there; off the rail at its end.
        {"lvl62_box.swipes", 62, {{150, 225}, {156, 360, 20000}}, false},
        // The marks in order, side to side down the screen, then the flower.
        {"lvl64.swipes", 64, {{29, 94, 0, 12}, {29, 153, 0, 12}, {290, 268, 0, 14}, {29, 326, 0, 14},
                              {160, 345}, {290, 383, 0, 14}, {230, 360, 0, 14, 30, boxGone}, {159, 430}}},
        // Straight down onto the box.
        {"lvl64_box.swipes", 64, {{159, 300}, {159, 420, 20000}}, false},
        // Every crossing of a row lights something, so: down through lamp 3, up into 1 and 5 and
        // down into 7 and 9 from the gap between the rows, down through lamp 8, into 13, the flower.
        {"lvl65.swipes", 65, {{160, 174, 0, 12}, {40, 174}, {40, 140, 0, 10}, {40, 174}, {280, 174},
                              {280, 140, 0, 10}, {280, 174}, {100, 174}, {100, 206, 0, 10}, {100, 174},
                              {220, 174}, {220, 206, 0, 10}, {220, 174}, {160, 174}, {160, 288}, {160, 322, 0, 10},
                              {160, 286, 0, 14, 30, boxGone}, {159, 400}}},
        // Each block from the lane on its left: block 1 by its left pair, then its lower pair
        // (the lamp they share goes dark again); block 2's lower pair and block 3's upper pair
        // from the gap between them; lamp 11 alone; block 4 by its left pair, then its lower pair.
        {"lvl69.swipes", 69, {{212, 70, 0, 6, 20}, {182, 80}, {182, 108}, {250, 108, 0, 6, 20}, {182, 116},
                              {182, 218}, {250, 216, 0, 6, 20}, {182, 234}, {182, 252}, {250, 252, 0, 6, 20},
                              {182, 256}, {182, 315}, {212, 315, 0, 6, 20}, {182, 318}, {182, 410},
                              {212, 410, 0, 6, 20}, {182, 412}, {182, 448}, {250, 449, 0, 6, 20},
                              {182, 440, 0, 14, 30, boxGone}, {120, 380}, {45, 335}}},
        {"lvl69_box.swipes", 69, {{150, 250}, {44, 300, 20000}}, false},
        // The left number up once, the right one up eight times (each a fresh touch from below),
        // then down to the flower.
        {"lvl68.swipes", 68, {{225, 138}, {225, 90, 0, 8, 25}, {225, 138, 0, 10, 30}, {225, 90, 0, 8, 25},
                              {225, 138, 0, 10, 30}, {225, 90, 0, 8, 25}, {225, 138, 0, 10, 30},
                              {225, 90, 0, 8, 25}, {225, 138, 0, 10, 30}, {225, 90, 0, 8, 25},
                              {225, 138, 0, 10, 30}, {225, 90, 0, 8, 25}, {225, 138, 0, 10, 30},
                              {225, 90, 0, 8, 25}, {225, 138, 0, 10, 30}, {225, 90, 0, 8, 25},
                              {225, 138, 0, 10, 30}, {150, 130}, {95, 90, 0, 8, 25}, {95, 140},
                              {250, 160, 0, 14, 30, boxGone}, {250, 400}}},
        {"lvl68_box.swipes", 68, {{250, 300}, {250, 420, 20000}}, false},
        // The small hand on two (two fresh touches of its up knob), the large hand on six (six
        // of its up knob, each from below), back to the start and down the spur.
        {"lvl66.swipes", 66, {{104, 240}, {104, 282, 0, 8, 25}, {104, 236, 0, 10, 30}, {104, 282, 0, 8, 25},
                              {104, 220}, {104, 134}, {104, 84, 0, 8, 25}, {104, 134, 0, 10, 30},
                              {104, 84, 0, 8, 25}, {104, 134, 0, 10, 30}, {104, 84, 0, 8, 25},
                              {104, 134, 0, 10, 30}, {104, 84, 0, 8, 25}, {104, 134, 0, 10, 30},
                              {104, 84, 0, 8, 25}, {104, 134, 0, 10, 30}, {104, 84, 0, 8, 25}, {104, 134, 0, 10, 30},
                              {104, 240}, {129, 240, 0, 14, 30, boxGone}, {129, 300}, {129, 350}}},
        {"lvl66_box.swipes", 66, {{129, 330, 20000}}, false},
        // Row 1 on once, row 2 on four times, row 3 on six times (each a fresh touch of the
        // right-hand knob after its turn), then over to the flower in the corner.
        {"lvl63.swipes", 63, {{211, 150}, {211, 144, 0, 8, 25}, {211, 196, 0, 10, 30}, {211, 248, 0, 8, 25},
                              {211, 194, 0, 10, 30}, {211, 248, 0, 8, 25}, {211, 194, 0, 10, 30},
                              {211, 248, 0, 8, 25}, {211, 194, 0, 10, 30}, {211, 248, 0, 8, 25},
                              {211, 194, 0, 10, 30},
                              {262, 230}, {262, 310}, {211, 340}, {211, 394, 0, 8, 25}, {211, 340, 0, 10, 30},
                              {211, 394, 0, 8, 25}, {211, 340, 0, 10, 30}, {211, 394, 0, 8, 25},
                              {211, 340, 0, 10, 30}, {211, 394, 0, 8, 25}, {211, 340, 0, 10, 30},
                              {211, 394, 0, 8, 25}, {211, 340, 0, 10, 30}, {211, 394, 0, 8, 25},
                              {211, 340, 0, 10, 30},
                              {150, 330, 0, 14, 30, boxGone}, {90, 350}, {48, 395}}},
        {"lvl63_box.swipes", 63, {{40, 300}, {20, 380, 20000}}, false},
        // Wait by the lever until the Quiz Master dashes left, pull it so the lid swings down
        // into him, then up into the open box to the flower.
        {"lvl70.swipes", 70, {{212, 418, 0, 10}, {212, 418, 0, 14, 20, bossDashesLeft}, {238, 404, 0, 10, 60},
                              {200, 250}, {80, 140}, {76, 60}}},
        // Up against the shut box's side.
        {"lvl70_box.swipes", 70, {{150, 300}, {150, 40, 20000}}, false},
        {"lvl65_box.swipes", 65, {{120, 290}, {159, 380, 20000}}, false},
        // Straight down the spur with no lever touched.
        {"lvl61_box.swipes", 61, {{52, 150}, {60, 112}, {95, 84}, {160, 90}, {160, 190, 20000}}, false},
    };
    return p;
}

TEST(AcademicScripts, DISABLED_WriteScripts) {
    const char* only = std::getenv("WOBI_SCRIPT");
    const std::vector<Plan> all = plans();
    for (const Plan& plan : all) {
        if (only && std::string(only) != plan.file) continue;
        level_test::AutopilotRun run = level_test::autopilot(plan.level, plan.route);
        const bool ok = plan.mustWin ? run.result.kind == PlayResult::Kind::Won
                                     : run.result.kind == PlayResult::Kind::Died;
        EXPECT_TRUE(ok) << plan.file << ": " << game::resultName(run.result.kind) << " at " << run.result.endMs;
        std::ofstream f(dataPath(plan.file) + (ok ? "" : ".failed"));
        f << formatSwipeScript(run.script);
        std::ofstream track(std::string("/tmp/") + plan.file + ".track");
        for (size_t i = 0; i < run.result.track.size(); i += 30)
            track << run.result.track[i].ms << " " << run.result.track[i].x << " " << run.result.track[i].y << "\n";
    }
}

}  // namespace
