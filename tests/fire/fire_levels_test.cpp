// The Fire world played headless, as a player would: every level is won by
// its committed script at human pace, and every way to die in it kills.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_harness.h"
#include "support/level_proof.h"
#include "game/myvars.h"

namespace {

using game::LevelHarness;
using game::PlayResult;
using game::SwipeScript;

using level_test::DeathCase;
using level_test::expectDeath;
using level_test::harness;
using level_test::playToWin;
using level_test::script;

constexpr float kPlayLimitMs = 70000;

// --- Each level is won by its script ------------------------------------------------

class FireWin : public ::testing::TestWithParam<int> {};

TEST_P(FireWin, ScriptWinsAtHumanPace) {
    const int n = GetParam();
    ASSERT_GE(script("lvl" + std::to_string(n) + ".swipes").actions.size(), 3u);
    std::unique_ptr<LevelHarness> h;
    playToWin(n, kPlayLimitMs, h);
}

// The same route under a person's hand: a little early or late, a little off.
TEST_P(FireWin, WinsUnderAPersonsHand) { level_test::expectWinsUnderHandNoise(GetParam(), kPlayLimitMs); }

INSTANTIATE_TEST_SUITE_P(Fire, FireWin, ::testing::Values(71, 72, 73, 75, 76, 77, 78, 79),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

// --- Every way to die --------------------------------------------------------------------

class FireDeath : public ::testing::TestWithParam<DeathCase> {};

TEST_P(FireDeath, Kills) {
    expectDeath(GetParam());
}

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(Fire, FireDeath,
                         ::testing::Values(
                             // Left alone, the hero sinks off the bottom step.
                             DeathCase{"Level71FallsOffTheStairs", 71, "", W::offPath},
                             // Climbing the last flight as its pot blazes.
                             DeathCase{"Level71Flame", 71, "lvl71_flame.swipes", W::onPath},
                             // Off the floor, or under the hub as the bar sweeps by.
                             DeathCase{"Level72FallsOff", 72, "", W::offPath},
                             DeathCase{"Level72Barrier", 72, "lvl72_bar.swipes", W::onPath},
                             // Sinking onto the chute, off the path, waiting for the boulder, or too close to the spear's line.
                             DeathCase{"Level73SinksOntoTheChute", 73, "", W::onPath},
                             DeathCase{"Level73FliesOff", 73, "lvl73_off.swipes", W::offPath},
                             DeathCase{"Level73Boulder", 73, "lvl73_boulder.swipes", W::onPath},
                             DeathCase{"Level73Spear", 73, "lvl73_spear.swipes", W::onPath},
                             // Off the path, under a fireball, or caught by the wall on the way back.
                             DeathCase{"Level75FallsOff", 75, "", W::offPath},
                             DeathCase{"Level75Fireball", 75, "lvl75_fireball.swipes", W::onPath},
                             DeathCase{"Level75Wall", 75, "lvl75_wall.swipes", W::onPath},
                             // Left alone, the hero sinks onto the rock at the left edge; off the
                             // mountain path; or too slow for the eruption.
                             DeathCase{"Level76SinksOntoARock", 76, "", W::onPath},
                             DeathCase{"Level76LeavesThePath", 76, "lvl76_off.swipes", W::offPath},
                             DeathCase{"Level76Eruption", 76, "lvl76_late.swipes", W::onPath},
                             // Off the path, or caught in the gate as its rows close.
                             DeathCase{"Level77FallsOff", 77, "", W::offPath},
                             DeathCase{"Level77GateCloses", 77, "lvl77_late.swipes", W::onPath},
                             // Off the temple floor, or straight over the middle trap into its spear.
                             DeathCase{"Level78FallsOff", 78, "", W::offPath},
                             DeathCase{"Level78Spear", 78, "lvl78_spear.swipes", W::onPath},
                             // Off the path, or up into the fire wall before the opening comes.
                             DeathCase{"Level79FallsOff", 79, "", W::offPath},
                             DeathCase{"Level79FireWall", 79, "lvl79_gate.swipes", W::onPath}),
                         [](const ::testing::TestParamInfo<DeathCase>& i) { return std::string(i.param.name); });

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
        ASSERT_EQ(playUntil(*h, climb, last, b.ms).kind, PlayResult::Kind::playing) << b.ms;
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

}  // namespace

// --- The volcano ---------------------------------------------------------------------------

namespace {

float kaboomAlpha(LevelHarness& h) { return h.level()->object("kaboomImage")->alpha; }

}  // namespace

TEST(Volcano, EruptsAtTheLimitAndAWinFreezesIt) {
    {
        auto h = harness();
        PlayResult r = h->playLevel(76, script("lvl76_late.swipes"), 20000);
        ASSERT_EQ(r.kind, PlayResult::Kind::died);
        EXPECT_NEAR(r.endMs, 16000, 50);
        EXPECT_EQ(kaboomAlpha(*h), 1.f);
    }
    auto h = harness();
    PlayResult r = h->playLevel(76, script("lvl76.swipes"), 20000);
    ASSERT_EQ(r.kind, PlayResult::Kind::won);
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
    ASSERT_EQ(r.kind, PlayResult::Kind::won);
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
    ASSERT_EQ(r.kind, PlayResult::Kind::died);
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
    ASSERT_EQ(playUntil(*h, win, 0, 2400).kind, PlayResult::Kind::playing);
    EXPECT_TRUE(balls().empty());
    ASSERT_EQ(playUntil(*h, win, 2400, 3500).kind, PlayResult::Kind::playing);
    ASSERT_EQ(balls().size(), 1u);
    eng::DisplayObject* first = balls().front();
    EXPECT_GE(first->x, 10.f);
    EXPECT_LE(first->x, 300.f);
    EXPECT_NEAR(first->y, -40 + 80 * 1.0f, 3);
    ASSERT_EQ(playUntil(*h, win, 3500, 5100).kind, PlayResult::Kind::playing);
    EXPECT_EQ(balls().size(), 2u);
}

TEST(FireBarrier, Level72TurnsOnceLessADegreeEveryEighteenSeconds) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(72));
    ASSERT_TRUE(h->tapTitleCard());
    const SwipeScript win = script("lvl72.swipes");
    ASSERT_EQ(playUntil(*h, win, 0, 9000).kind, PlayResult::Kind::playing);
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
        ASSERT_EQ(playUntil(*h, win, last, a.ms).kind, PlayResult::Kind::playing);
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
        ASSERT_EQ(playUntil(*h, win, t, next).kind, PlayResult::Kind::playing);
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
        ASSERT_EQ(playUntil(*h, win, last, at).kind, PlayResult::Kind::playing);
        last = at;
        EXPECT_NEAR(lvl->object("spike")->x, a.row1, 4.f) << a.after;
        EXPECT_NEAR(lvl->object("spike1")->x, a.row2, 4.f) << a.after;
        EXPECT_NEAR(lvl->object("spike2")->x, a.row3, 4.f) << a.after;
    }
}
