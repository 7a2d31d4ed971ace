// The Fire world played headless, as a player would: every level is won by
// its committed script at human pace, and every way to die in it kills.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fire/fireball_routes.h"
#include "game/lvls/71-80/fire.h"
#include "game/lvls/families/fire_pot.h"
#include "game/lvls/core/level_globals.h"
#include "testing/level_harness.h"
#include "support/level_proof.h"
#include "support/level_proof_tests.h"
#include "game/myvars.h"

namespace {

using game::LevelHarness;
using game::PlayResult;
using game::SwipeScript;

using level_test::DeathCase;
using level_test::LevelDeath;
using level_test::LevelWin;
using level_test::harness;
using level_test::script;

constexpr float kPlayLimitMs = 70000;

// --- Each level is won by its script ------------------------------------------------

// Under the fireball rain no fixed script meets every draw: there a player
// who watches the balls steers live.
std::vector<level_test::WinCase> fireWins() {
    auto cases = level_test::winCases({71, 72, 73, 74, 75, 76, 77, 78, 79}, kPlayLimitMs, /*shot=*/true);
    level_test::caseOf(cases, 72).steered = [](std::uint64_t) { return fire_routes::inferno72(); };
    level_test::caseOf(cases, 75).steered = [](std::uint64_t) { return fire_routes::squeeze75(); };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Fire, LevelWin, ::testing::ValuesIn(fireWins()), level_test::winCaseName);

// --- Every way to die --------------------------------------------------------------------

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(Fire, LevelDeath,
                         ::testing::Values(
                             // Left alone, the hero sinks off the bottom step.
                             DeathCase{"Level71FallsOffTheStairs", 71, "", W::OffPath},
                             // Climbing the last flight as its pot blazes.
                             DeathCase{"Level71Flame", 71, "lvl71_flame.swipes", W::OnPath},
                             // Off the floor, or on the hump as the bar sweeps by.
                             DeathCase{"Level72FallsOff", 72, "", W::OffPath},
                             DeathCase{"Level72Barrier", 72, "lvl72_bar.swipes", W::OnPath},
                             // Sinking onto the chute, off the path, waiting for the boulder, or too close to the spear's line.
                             DeathCase{"Level73SinksOntoTheChute", 73, "", W::OnPath},
                             DeathCase{"Level73FliesOff", 73, "lvl73_off.swipes", W::OffPath},
                             DeathCase{"Level73Boulder", 73, "lvl73_boulder.swipes", W::OnPath},
                             DeathCase{"Level73Spear", 73, "lvl73_spear.swipes", W::OnPath},
                             // Off the bottom of the lane, off its left edge (the way to the flower
                             // that skips the pots is no path), into the lower pot's column as it
                             // blazes, or climbing under the upper left pot before its flame dies.
                             DeathCase{"Level74FallsOff", 74, "", W::OffPath},
                             DeathCase{"Level74UpTheLeftEdge", 74, "lvl74_off.swipes", W::OffPath},
                             DeathCase{"Level74LowerPot", 74, "lvl74_pot1.swipes", W::OnPath},
                             DeathCase{"Level74UpperLeftPot", 74, "lvl74_early.swipes", W::OnPath},
                             // Off the path, under a fireball, caught by the wall on the way back, or
                             // stepping across the inside of the turn past the trip.
                             DeathCase{"Level75FallsOff", 75, "", W::OffPath},
                             DeathCase{"Level75Fireball", 75, "lvl75_fireball.swipes", W::OnPath},
                             DeathCase{"Level75Wall", 75, "lvl75_wall.swipes", W::OnPath},
                             DeathCase{"Level75NoStepAcrossTheTurn", 75, "lvl75_shortcut.swipes", W::OffPath},
                             // Left alone, the hero sinks onto the rock at the left edge; off the
                             // mountain path; or too slow for the eruption.
                             DeathCase{"Level76SinksOntoARock", 76, "", W::OnPath},
                             DeathCase{"Level76LeavesThePath", 76, "lvl76_off.swipes", W::OffPath},
                             DeathCase{"Level76Eruption", 76, "lvl76_late.swipes", W::OnPath},
                             // Off the path, or caught in the gate as its rows close.
                             DeathCase{"Level77FallsOff", 77, "", W::OffPath},
                             DeathCase{"Level77GateCloses", 77, "lvl77_late.swipes", W::OnPath},
                             // Off the temple floor, or straight over the middle trap into its spear.
                             DeathCase{"Level78FallsOff", 78, "", W::OffPath},
                             DeathCase{"Level78Spear", 78, "lvl78_spear.swipes", W::OnPath},
                             // Off the path, or up into the fire wall before the opening comes.
                             DeathCase{"Level79FallsOff", 79, "", W::OffPath},
                             DeathCase{"Level79FireWall", 79, "lvl79_gate.swipes", W::OnPath}),
                         level_test::deathCaseName);

// --- Fire pots -------------------------------------------------------------------------------

bool burning(game::LevelScene& level, const char* pot) {
    eng::DisplayObject* p = level.object(pot);
    return p && p->body && p->body->isActive();
}

// Play on to `untilMs`, taking the script's swipes that fall due before then.
PlayResult playUntil(LevelHarness& h, const SwipeScript& s, float fromMs, float untilMs) {
    SwipeScript part;
    for (const game::ScriptAction& a : s.actions)
        if (a.at >= fromMs && a.at < untilMs) part.actions.push_back(a);
    return h.play(part, untilMs);
}

TEST(FirePots, Level71BlazesOneAfterAnother) {
    const SwipeScript climb = script("lvl71.swipes");
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(71));
    game::LevelScene* lvl = h->level();
    ASSERT_NE(lvl, nullptr);
    // Before the tap the pilots flicker and nothing burns.
    EXPECT_FALSE(burning(*lvl, "pot1") || burning(*lvl, "pot2") || burning(*lvl, "pot3"));
    ASSERT_TRUE(h->tapTitleCard());
    struct Beat {
        float ms;
        bool pot1, pot2, pot3;
    };
    // One flame lasts 1200 ms; the pots fire at 0, 1000 and 2000 and every 4000 after.
    const Beat beats[] = {{100, true, false, false},  {1100, true, true, false},  {1300, false, true, false},
                          {2100, false, true, true},  {2300, false, false, true}, {3500, false, false, false},
                          {4100, true, false, false}, {5100, true, true, false},  {6100, false, true, true},
                          {8100, true, false, false}};
    float last = 0;
    for (const Beat& b : beats) {
        ASSERT_EQ(playUntil(*h, climb, last, b.ms).kind, PlayResult::Kind::Playing) << b.ms;
        last = b.ms;
        EXPECT_EQ(burning(*lvl, "pot1"), b.pot1) << b.ms;
        EXPECT_EQ(burning(*lvl, "pot2"), b.pot2) << b.ms;
        EXPECT_EQ(burning(*lvl, "pot3"), b.pot3) << b.ms;
    }
}

TEST(FirePots, Level71LeftEarlyNeverFiresTheUpperPots) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(71));
    ASSERT_TRUE(h->tapTitleCard());
    h->play({}, 500);
    h->level()->onHudButton("menu");
    ASSERT_TRUE(h->kit().waitForScene("menu", 3000));
    game::LevelGlobals& g = game::levelGlobals();
    for (const char* t : {"fire2Timer", "fire3Timer", "fire4Timer", "pot2StartTimer", "pot3StartTimer"})
        EXPECT_EQ(g.timer(t), 0u) << t;
}

// Level 74 with its pots and nothing else that can end an attempt.
game::LevelDef potsOnly74() {
    game::LevelDef def = game::fireLevel74();
    def.pathRule = false;
    def.objectKillsOn = false;
    return def;
}

TEST(FirePots, Level74BlazeTogetherThenEachOnItsOwnBeat) {
    struct Firing {
        double on = -1, off = -1;
    };
    // Two runs of the game's random generator: pots 1 and 2 draw their delays anew each time.
    std::vector<double> gaps[2][3];
    for (int run = 0; run < 2; ++run) {
        auto h = harness();
        h->engine().random.seed(run + 7);
        h->addLevel(potsOnly74());
        ASSERT_TRUE(h->enterLevel(74));
        ASSERT_TRUE(h->tapTitleCard());
        std::vector<Firing> firings[3];
        for (int f = 0; f < 60 * 20; ++f) {
            h->engine().step();
            game::LevelScene* lvl = h->level();
            ASSERT_NE(lvl, nullptr);
            const double ms = h->engine().nowMs() - h->playStartMs();
            for (int i = 0; i < 3; ++i) {
                const bool on = burning(*lvl, ("pot" + std::to_string(i + 1)).c_str());
                std::vector<Firing>& fs = firings[i];
                if (on && (fs.empty() || fs.back().off >= 0)) fs.push_back({ms, -1});
                if (!on && !fs.empty() && fs.back().off < 0) fs.back().off = ms;
            }
        }
        const double lo[3] = {3500, 3500, 3500}, hi[3] = {4000, 5000, 3500};
        for (int i = 0; i < 3; ++i) {
            const std::vector<Firing>& fs = firings[i];
            ASSERT_GE(fs.size(), 4u) << "pot " << i + 1;
            EXPECT_LT(fs[0].on, 20) << "pot " << i + 1 << " at the tap";
            for (size_t k = 0; k < fs.size(); ++k) {
                if (fs[k].off >= 0) {
                    EXPECT_NEAR(fs[k].off - fs[k].on, 1200, 17) << "pot " << i + 1;
                }
                if (k == 0) continue;
                const double gap = fs[k].on - fs[k - 1].on;
                EXPECT_GE(gap, lo[i] - 17) << "pot " << i + 1;
                EXPECT_LE(gap, hi[i] + 17) << "pot " << i + 1;
                gaps[run][i].push_back(gap);
            }
        }
    }
    // The upper left pot keeps time; the other two do not repeat themselves.
    EXPECT_EQ(gaps[0][2], gaps[1][2]);
    EXPECT_NE(gaps[0][0], gaps[1][0]);
    EXPECT_NE(gaps[0][1], gaps[1][1]);
}

// Each pot kills a hero standing in its column the moment it blazes.
TEST(FirePots, Level74EachPotKillsWhereItStands) {
    struct Pot {
        const char* name;
        eng::Vec2 at;
    };
    for (const Pot& pot : {Pot{"pot1", {152, 347}}, Pot{"pot2", {217, 68}}, Pot{"pot3", {120, 68}}}) {
        game::LevelDef def = potsOnly74();
        def.objectKillsOn = true;
        def.heroStart = pot.at;
        auto h = harness();
        h->addLevel(def);
        ASSERT_TRUE(h->enterLevel(74));
        game::LevelScene* lvl = h->level();
        h->kit().ms(500);
        EXPECT_EQ(lvl->outcome(), game::Outcome::Ready) << pot.name << " is harmless before the tap";
        h->tapTitleCard();  // the attempt ends within the tap's own frame
        EXPECT_EQ(lvl->outcome(), game::Outcome::Died) << pot.name;
        EXPECT_TRUE(burning(*lvl, pot.name)) << pot.name;
    }
}

// The pot deaths of level 74's table come from the pot named, while it burns.
TEST(FirePots, Level74ScriptedDeathsAreThePots) {
    struct Case {
        const char* script;
        const char* pot;
    };
    for (const Case& c : {Case{"lvl74_pot1.swipes", "pot1"}, Case{"lvl74_early.swipes", "pot3"}}) {
        auto h = harness();
        PlayResult r = h->playLevel(74, script(c.script), 20000);
        ASSERT_EQ(r.kind, PlayResult::Kind::Died) << c.script;
        EXPECT_TRUE(burning(*h->level(), c.pot)) << c.script;
        eng::DisplayObject* p = h->level()->object(c.pot);
        const game::TrackPoint& at = r.track.back();
        EXPECT_LT(std::fabs(at.x - p->x), 36.5f + 29 + 2) << c.script;
        EXPECT_LT(std::fabs(at.y - p->y), 128.5f + 29 + 2) << c.script;
    }
}

// The family copies the pots it is given, and hooks the level set before it
// still run: a list changed after the call, and earlier build and start hooks.
TEST(FirePots, KeepTheirOwnCopyAndTheLevelsEarlierHooks) {
    game::LevelDef def = game::firePathLevel(71, "Level 71: Temple Stairs", {39, 393}, {312, 55});
    bool started = false;
    def.onBuild.belowGoal += [](game::LevelScene& l) { l.keep("marker", l.engine->display.newRect(l.group(), 0, 0, 4, 4)); };
    def.onStart += [&started](game::LevelScene&) { started = true; };
    std::vector<game::FirePotDef> pots{game::FirePotDef{{220, 300}, "pot1", "fire1Timer", 3500, 3500, ""}};
    game::addFirePots(def, pots);
    pots.clear();
    auto h = harness();
    h->addLevel(def);
    ASSERT_TRUE(h->enterLevel(71));
    game::LevelScene* lvl = h->level();
    EXPECT_NE(lvl->object("marker"), nullptr);
    ASSERT_NE(lvl->object("pot1"), nullptr);
    EXPECT_FALSE(burning(*lvl, "pot1"));
    ASSERT_TRUE(h->tapTitleCard());
    h->play({}, 100);
    EXPECT_TRUE(started);
    EXPECT_TRUE(burning(*lvl, "pot1"));
}

}  // namespace

// --- The volcano ---------------------------------------------------------------------------

namespace {

float kaboomAlpha(LevelHarness& h) { return h.level()->object("kaboomImage")->alpha; }

}  // namespace

TEST(Volcano, EruptsAtTheLimitAndAWinFreezesIt) {
    {
        auto h = harness();
        PlayResult r = h->playLevel(76, script("lvl76_late.swipes"), 20000);
        ASSERT_EQ(r.kind, PlayResult::Kind::Died);
        EXPECT_NEAR(r.endMs, 16000, 50);
        EXPECT_EQ(kaboomAlpha(*h), 1.f);
    }
    auto h = harness();
    PlayResult r = h->playLevel(76, script("lvl76.swipes"), 20000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Won);
    EXPECT_EQ(kaboomAlpha(*h), 0.f);
    auto* volcano = static_cast<eng::Sprite*>(h->level()->object("volcanoBackdrop"));
    EXPECT_FALSE(volcano->isPlaying());
    EXPECT_EQ(game::levelGlobals().timer("anotherTimer"), 0u);
}

// --- Spear traps -----------------------------------------------------------------------------

TEST(SpearTraps, Level78EachTrapSpringsOnceAndItsSpearEndsBeyondTheScreen) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(78));
    game::LevelScene* lvl = h->level();
    // Armed: the spears wait off screen at their starts.
    EXPECT_EQ(lvl->object("spear2")->y, 600.f);
    ASSERT_TRUE(h->tapTitleCard());
    PlayResult r = h->play(script("lvl78.swipes"), kPlayLimitMs);
    ASSERT_EQ(r.kind, PlayResult::Kind::Won);
    struct End {
        const char* spear;
        const char* trip;
        float x, y;
    };
    for (const End& e : {End{"spear1", "sensor1", 383, 32}, End{"spear2", "sensor2", 141, -150},
                         End{"spear3", "sensor3", 367, 512}}) {
        EXPECT_EQ(lvl->object(e.trip), nullptr) << e.trip;
        EXPECT_NEAR(lvl->object(e.spear)->x, e.x, 0.5f) << e.spear;
        EXPECT_NEAR(lvl->object(e.spear)->y, e.y, 0.5f) << e.spear;
    }
}

// --- The creeping wall and the rain ------------------------------------------------------

TEST(CreepingWall, Level75TheTripSendsTheWallInAndItCatchesTheSlow) {
    auto h = harness();
    PlayResult r = h->playLevel(75, script("lvl75_wall.swipes"), 40000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Died);
    game::LevelScene* lvl = h->level();
    eng::DisplayObject* wall = lvl->object("smoosher");
    // The point stays for every later passage; the wall has come in, at its
    // constant pace, and its face (100 left of its centre) reached the hero.
    EXPECT_NE(lvl->object("sensor1"), nullptr);
    EXPECT_LT(wall->x, 500.f);
    EXPECT_GT(wall->x, 154.f);
    EXPECT_LE(wall->x - 100, r.track.back().x + 29 + 4);
}

TEST(FireballRain, Level75OneBallEveryTwoAndAHalfSecondsAtEightyPointsASecond) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(75));
    ASSERT_TRUE(h->tapTitleCard());
    auto balls = [&] {
        std::vector<eng::DisplayObject*> out;
        eng::Group* g = h->level()->group();
        for (size_t i = 0; i < g->numChildren(); ++i) {
            eng::DisplayObject* c = g->child(i);
            if (c->kind() == eng::ObjectKind::Sprite &&
                static_cast<eng::Sprite*>(c)->sheet().path.find("fireBall") != std::string::npos)
                out.push_back(c);
        }
        return out;
    };
    const SwipeScript win = script("lvl75.swipes");
    ASSERT_EQ(playUntil(*h, win, 0, 2350).kind, PlayResult::Kind::Playing);
    EXPECT_TRUE(balls().empty());
    ASSERT_EQ(playUntil(*h, win, 2350, 3500).kind, PlayResult::Kind::Playing);
    ASSERT_EQ(balls().size(), 1u);
    eng::DisplayObject* first = balls().front();
    EXPECT_GE(first->x, 10.f);
    EXPECT_LE(first->x, 300.f);
    EXPECT_NEAR(first->y, -40 + 80 * 1.0f, 3);
    ASSERT_EQ(playUntil(*h, win, 3500, 5100).kind, PlayResult::Kind::Playing);
    EXPECT_EQ(balls().size(), 2u);
}

TEST(FireBarrier, Level72TurnsOnceLessADegreeEveryEighteenSeconds) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(72));
    ASSERT_TRUE(h->tapTitleCard());
    const SwipeScript win = script("lvl72.swipes");
    ASSERT_EQ(playUntil(*h, win, 0, 9000).kind, PlayResult::Kind::Playing);
    EXPECT_NEAR(h->level()->object("barrier")->rotation, 179.5f, 1.5f);
}

TEST(FireGates, Level79TheOpeningSlidesLeftAndBackEveryThreeSecondsAndAHalf) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(79));
    game::LevelScene* lvl = h->level();
    ASSERT_TRUE(h->tapTitleCard());
    const SwipeScript win = script("lvl79.swipes");
    struct At {
        float ms, left, right;
    };
    float last = 0;
    for (const At& a : {At{1620, -114, 256}, At{3220, 68, 428}, At{4820, -114, 256}}) {
        ASSERT_EQ(playUntil(*h, win, last, a.ms).kind, PlayResult::Kind::Playing);
        last = a.ms;
        EXPECT_NEAR(lvl->object("leftFireBarrier")->x, a.left, 2) << a.ms;
        EXPECT_NEAR(lvl->object("rightFireBarrier")->x, a.right, 2) << a.ms;
    }
}

TEST(RollingBoulder, Level73HangsAboveTheStartUntilTheTapThenDrops) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(73));
    game::LevelScene* lvl = h->level();
    eng::DisplayObject* boulder = lvl->object("boulder");
    h->kit().ms(500);
    EXPECT_NEAR(boulder->y, -100, 0.5f);
    EXPECT_NEAR(boulder->x, 20, 0.5f);
    ASSERT_TRUE(h->tapTitleCard());
    PlayResult r = h->play({}, 1500);
    EXPECT_GT(boulder->y, -90.f);
    (void)r;
}

TEST(SpikeGate, Level77TheLeverSwingsFirstThenAllRowsOpen) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(77));
    game::LevelScene* lvl = h->level();
    ASSERT_TRUE(h->tapTitleCard());
    const SwipeScript win = script("lvl77.swipes");
    // A pause in play never falls inside a swipe.
    auto clear = [&](float ms) {
        for (const game::ScriptAction& a : win.actions)
            if (ms >= a.at && ms <= a.at + a.duration + 20) ms = a.at + a.duration + 20;
        return ms;
    };
    // Play until the hero's touch starts the lever's swing.
    float t = 0;
    while (lvl->object("switch")->rotation > 59.9f && t < 8000) {
        const float next = clear(t + 50);
        ASSERT_EQ(playUntil(*h, win, t, next).kind, PlayResult::Kind::Playing);
        t = next;
    }
    ASSERT_LT(t, 8000);
    struct At {
        float after;
        float row1, row2, row3;  // the left spike's x
    };
    float last = t;
    for (const At& a : {At{800, 141, 107, 73}, At{4300, 106, 72, 38}}) {
        const float at = clear(t + a.after);
        ASSERT_EQ(playUntil(*h, win, last, at).kind, PlayResult::Kind::Playing);
        last = at;
        EXPECT_NEAR(lvl->object("spike")->x, a.row1, 4.f) << a.after;
        EXPECT_NEAR(lvl->object("spike1")->x, a.row2, 4.f) << a.after;
        EXPECT_NEAR(lvl->object("spike2")->x, a.row3, 4.f) << a.after;
    }
}

