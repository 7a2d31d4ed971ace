// The West world's cactus, star, rail, wheel and dynamite levels played
// headless: each won by its committed script at human pace, each way to
// die in it, and the timing of what moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/lvls/11-20/west.h"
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

// Play on in short steps until `until` holds or play stops, taking the
// script's actions as they fall due; the play time it held at, or -1.
double playUntil(LevelHarness& h, double endMs, const std::function<bool()>& until, SwipeScript& rest) {
    double t = h.engine().nowMs() - h.playStartMs();
    while (t < endMs) {
        SwipeScript now;
        while (!rest.actions.empty() && rest.actions.front().at < t + 20) {
            now.actions.push_back(rest.actions.front());
            rest.actions.erase(rest.actions.begin());
        }
        // A swipe is played to its end within one step.
        double stepEnd = t + 20;
        for (const game::ScriptAction& a : now.actions) stepEnd = std::max<double>(stepEnd, a.at + a.duration + 20);
        PlayResult r = h.play(now, static_cast<float>(stepEnd));
        t = h.engine().nowMs() - h.playStartMs();
        if (until()) return t;
        if (r.kind != PlayResult::Kind::Playing) return -1;
    }
    return -1;
}

int childIndex(const eng::Group* g, const eng::DisplayObject* obj) {
    for (size_t i = 0; i < g->numChildren(); ++i)
        if (g->child(i) == obj) return static_cast<int>(i);
    return -1;
}

constexpr float kPlayLimitMs = 60000;

// --- Each level is won by its script ------------------------------------------------

INSTANTIATE_TEST_SUITE_P(West, LevelWin,
                         ::testing::ValuesIn(level_test::winCases({11, 12, 13, 17, 18}, kPlayLimitMs, /*shot=*/true)),
                         level_test::winCaseName);

// --- Every way to die --------------------------------------------------------------------

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(
    West, LevelDeath,
    ::testing::Values(DeathCase{"Level11FallsOffTheRoad", 11, "", W::OffPath},
                      DeathCase{"Level11Cactus", 11, "lvl11_cactus.swipes", W::OnPath},
                      DeathCase{"Level12FallsOffTheRoad", 12, "", W::OffPath},
                      DeathCase{"Level12Star", 12, "lvl12_star.swipes", W::OnPath},
                      DeathCase{"Level13FallsOffTheRoad", 13, "", W::OffPath},
                      // Left on the rail alone when it swings back.
                      DeathCase{"Level13RailSwingsAway", 13, "lvl13_rail.swipes", W::OffPath},
                      DeathCase{"Level17FallsOffTheRoad", 17, "", W::OffPath},
                      DeathCase{"Level17Wheel", 17, "lvl17_wheel.swipes", W::OnPath},
                      DeathCase{"Level17Ramp", 17, "lvl17_ramp.swipes", W::OnPath},
                      DeathCase{"Level18FallsOffTheRoad", 18, "", W::OffPath},
                      DeathCase{"Level18Blast", 18, "lvl18_blast.swipes", W::OnPath},
                      DeathCase{"Level18Cactus", 18, "lvl18_cactus.swipes", W::OnPath}),
    level_test::deathCaseName);

// --- Level 12: the star turns from the tap on ------------------------------------------

TEST(LoneStar, StandsStillUntilTheTapThenTurnsSlowly) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(12));
    eng::DisplayObject* star = h->level()->object("displayImg");
    ASSERT_NE(star, nullptr);
    h->kit().ms(500);
    EXPECT_FLOAT_EQ(star->rotation, 0);
    ASSERT_TRUE(h->tapTitleCard());
    // It is drawn over the hero.
    EXPECT_GT(childIndex(h->level()->group(), star), childIndex(h->level()->group(), h->level()->hero()));
    h->play({}, 2000);
    EXPECT_NEAR(star->rotation, 359.0f * 2000 / 80000, 0.5f);
}

TEST(LoneStar, StopsWhereItStandsWhenTheLevelIsLeft) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(12));
    ASSERT_TRUE(h->tapTitleCard());
    h->play({}, 1500);
    eng::Handle<eng::DisplayObject> star(h->level()->object("displayImg"));
    h->level()->onHudButton("menu");
    h->kit().frames(2);
    ASSERT_TRUE(star);
    const float stopped = star->rotation;
    EXPECT_GT(stopped, 5);
    h->kit().ms(300);
    ASSERT_TRUE(star);  // still fading out with its scene
    EXPECT_FLOAT_EQ(star->rotation, stopped);
}

// --- Level 13: the lever swings the rail over for five seconds ---------------------------

TEST(YumaRail, AcrossForFiveSecondsThenBackAndTheHeroOnItFalls) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(13));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* lvl = h->level();
    eng::DisplayObject* track = lvl->object("track");
    eng::DisplayObject* lever = lvl->object("switch");
    ASSERT_NE(track, nullptr);
    ASSERT_NE(lever, nullptr);
    EXPECT_FLOAT_EQ(track->rotation, 45);
    EXPECT_FLOAT_EQ(lever->rotation, -50);

    SwipeScript s = script("lvl13_rail.swipes");
    const double thrown = playUntil(*h, 20000, [&] { return track->rotation < 44.9f; }, s);
    ASSERT_GT(thrown, 0);
    const double across = playUntil(*h, thrown + 2000, [&] { return track->rotation <= -45; }, s);
    EXPECT_NEAR(across - thrown, 1000, 150);
    EXPECT_FLOAT_EQ(lever->rotation, 50);
    const double back = playUntil(*h, thrown + 9000, [&] { return track->rotation > -44.9f; }, s);
    EXPECT_NEAR(back - thrown, 6000, 150);
    // The hero waits on the rail alone, and dies as it swings away.
    PlayResult r = h->play({}, static_cast<float>(thrown + 7200));
    EXPECT_EQ(r.kind, PlayResult::Kind::Died);
    EXPECT_GT(r.endMs, thrown + 6000);
}

TEST(YumaRail, TheLeverActsWhenAContactBeginsAndAgainWhenItEnds) {
    auto h = harness();
    game::LevelDef def = game::westLevel13();
    ASSERT_EQ(def.contactBranches.size(), 1u);
    std::vector<double> throws;
    game::LevelCollisionHook action = def.contactBranches[0].action;
    def.contactBranches[0].action = [&](game::LevelScene& lvl, const eng::CollisionEvent& ev) {
        throws.push_back(h->engine().nowMs() - h->playStartMs());
        action(lvl, ev);
    };
    h->addLevel(def);
    PlayResult r = h->playLevel(13, script("lvl13.swipes"), kPlayLimitMs);
    ASSERT_EQ(r.kind, PlayResult::Kind::Won);
    // One bump against the lever: its start and its end.
    ASSERT_EQ(throws.size(), 2u);
    EXPECT_LT(throws[1] - throws[0], 1000);
}

TEST(YumaRail, ASecondThrowWhileAcrossKeepsTheFirstReturn) {
    auto h = harness();
    game::LevelDef def = game::westLevel13();
    def.pathRule = false;  // the hero just waits at its start
    h->addLevel(def);
    ASSERT_TRUE(h->enterLevel(13));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* lvl = h->level();
    eng::DisplayObject* track = lvl->object("track");
    const game::ContactBranch& lever = lvl->def().contactBranches.at(0);
    eng::CollisionEvent touch;
    touch.self = lvl->hero();
    touch.other = lvl->object("switch");
    lever.action(*lvl, touch);
    SwipeScript none;
    playUntil(*h, 3000, [] { return false; }, none);
    EXPECT_FLOAT_EQ(track->rotation, -45);
    lever.action(*lvl, touch);
    const double back = playUntil(*h, 12000, [&] { return track->rotation > -44.9f; }, none);
    EXPECT_NEAR(back, 6000, 100);
    playUntil(*h, 7200, [] { return false; }, none);
    EXPECT_FLOAT_EQ(track->rotation, 45);
}

TEST(YumaRail, TheCactiHereAreOnlyObstacles) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(13));
    for (const char* name : {"cactus1", "cactus2"}) {
        eng::DisplayObject* c = h->level()->object(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->myName.empty()) << name;
        ASSERT_NE(c->body, nullptr);
        EXPECT_FALSE(c->body->isSensor()) << name;
    }
    EXPECT_EQ(h->level()->object("switchBase")->body, nullptr);
}

// --- Level 17: wheels from the tap on, every 18 s, never removed -----------------------

int wheelsIn(const game::LevelScene& lvl) {
    int count = 0;
    const eng::Group* g = lvl.group();
    for (size_t i = 0; i < g->numChildren(); ++i) {
        const eng::DisplayObject* c = g->child(i);
        if (c->myName == "object" && c->body && c->body->type() == eng::BodyType::Dynamic) ++count;
    }
    return count;
}

TEST(WagonWheels, OneAtTheTapThenOneEvery18Seconds) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(17));
    EXPECT_EQ(wheelsIn(*h->level()), 0);
    ASSERT_TRUE(h->tapTitleCard());
    h->play({}, 100);
    EXPECT_EQ(wheelsIn(*h->level()), 1);
    // Played by its script the hero lives on past the second wheel.
    SwipeScript s = script("lvl17.swipes");
    PlayResult r = h->play(s, 17900);
    ASSERT_EQ(r.kind, PlayResult::Kind::Playing);
    EXPECT_EQ(wheelsIn(*h->level()), 1);
    r = h->play(s, 18100);
    EXPECT_EQ(wheelsIn(*h->level()), 2);
    // The first is gone below the screen for good.
    const eng::Group* g = h->level()->group();
    for (size_t i = 0; i < g->numChildren(); ++i)
        if (g->child(i)->myName == "object" && g->child(i)->body &&
            g->child(i)->body->type() == eng::BodyType::Dynamic) {
            EXPECT_GT(g->child(i)->y, h->engine().screen.viewBottom);
            break;
        }
}

TEST(WagonWheels, LeavingStopsTheSpawner) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(17));
    ASSERT_TRUE(h->tapTitleCard());
    h->play({}, 1000);
    h->level()->onHudButton("menu");
    ASSERT_TRUE(h->kit().waitForScene("menu", 3000));
    EXPECT_EQ(game::levelGlobals().timer("spawnTimer"), 0u);
}

// --- Level 18: the trap fires once, and the blast lasts 600 ms -------------------------

TEST(DynamiteTrap, WaitsUntilTrippedThenFliesBlowsAndGoes) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(18));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* lvl = h->level();
    eng::DisplayObject* charge = lvl->object("charge");
    ASSERT_NE(charge, nullptr);
    ASSERT_NE(lvl->object("dynamite"), nullptr);
    EXPECT_FALSE(charge->body->isActive());

    SwipeScript s = script("lvl18.swipes");
    const double tripped = playUntil(*h, 20000, [&] { return lvl->object("dynamite") == nullptr; }, s);
    ASSERT_GT(tripped, 0);
    EXPECT_FLOAT_EQ(charge->x, -44);
    // Flying for 3150 ms, harmless; then lethal where it landed.
    const double blast = playUntil(*h, tripped + 4000, [&] { return charge->body->isActive(); }, s);
    EXPECT_NEAR(blast - tripped, 3150, 100);
    EXPECT_NEAR(charge->x, 92, 0.5f);
    EXPECT_NEAR(charge->y, 212, 0.5f);
    eng::Handle<eng::DisplayObject> held(charge);
    const double gone = playUntil(*h, blast + 1000, [&] { return !held; }, s);
    EXPECT_NEAR(gone - blast, 600, 100);
    // The hero took cover in the bend and plays on to the flower.
    PlayResult r = h->play(s, kPlayLimitMs);
    EXPECT_EQ(r.kind, PlayResult::Kind::Won);
}

}  // namespace
