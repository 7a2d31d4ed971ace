// West levels with spawned hazards: bottles, dynamite, the powder keg,
// gunfire and the Gunslinger; and the families behind them, on a bare level.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/lvls/core/blasting_charge.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_harness.h"
#include "game/lvls/core/timed_spawner.h"
#include "game/myvars.h"

namespace {

using game::LevelHarness;
using game::LevelScene;
using game::PlayResult;

std::unique_ptr<LevelHarness> harness() {
    game::HarnessOptions o;
    o.audio = false;
    return std::make_unique<LevelHarness>(o);
}

// A level with no path rule: the hero drifts slowly in mid-screen and only
// what a family makes can end the attempt.
constexpr int kBareLevel = 14;

game::LevelDef bareLevel() {
    game::LevelDef def;
    def.levelNumber = kBareLevel;
    def.titleString = "bare";
    def.heroStart = {160, 240};
    def.flowerPosition = eng::Vec2{300, -200};
    game::PathPiece piece;
    piece.picture = "Images/lvlImages/bosslvl.png";
    piece.body = game::PathBody::none;
    def.pathPieces = {piece};
    def.pathRule = false;
    def.ownSounds = {game::kWickSound, game::kExplosionSound};
    return def;
}

struct SpawnCount {
    int made = 0;
};

TEST(WestFamilies, SpawnerFirstAtTheTapThenEveryPeriodAndStopsWhenLeft) {
    for (bool first : {true, false}) {
        auto h = harness();
        game::LevelDef def = bareLevel();
        def.onStart = [first](LevelScene& level) {
            game::TimedSpawnerDef s;
            s.spawn = [](LevelScene& l) { ++l.local<SpawnCount>().made; };
            s.periodMs = 1000;
            s.handle = "spawnTimer1";
            s.firstAtStart = first;
            game::startTimedSpawner(level, s);
        };
        game::stopSpawnerOnLeave(def, "spawnTimer1");
        h->addLevel(def);
        ASSERT_TRUE(h->enterLevel(kBareLevel));
        LevelScene* level = h->level();
        EXPECT_EQ(level->local<SpawnCount>().made, 0);  // nothing before the tap
        ASSERT_TRUE(h->tapTitleCard());
        EXPECT_EQ(level->local<SpawnCount>().made, first ? 1 : 0);
        h->play({}, 3500);
        EXPECT_EQ(level->local<SpawnCount>().made, first ? 4 : 3);
        EXPECT_NE(game::levelGlobals().timer("spawnTimer1"), 0u);

        level->onHudButton("menu");
        ASSERT_TRUE(h->kit().waitForScene("menu", 3000));
        EXPECT_EQ(game::levelGlobals().timer("spawnTimer1"), 0u);
    }
}

TEST(WestFamilies, ChargeIsHarmlessUntilItsBlastThenGone) {
    auto h = harness();
    game::LevelDef def = bareLevel();
    def.onStart = [](LevelScene& level) {
        eng::Sprite* c = game::makeBlastingCharge(level, {200, 240}, "charge");
        game::startFuseTimer(level, c);
        game::lightFuse(level, c);
    };
    def.leaveCleanup.will = game::chargeCleanup();
    h->addLevel(def);
    ASSERT_TRUE(h->enterLevel(kBareLevel));
    ASSERT_TRUE(h->tapTitleCard());
    LevelScene* level = h->level();
    auto* charge = static_cast<eng::Sprite*>(level->object("charge"));
    ASSERT_NE(charge, nullptr);
    EXPECT_TRUE(charge->isPlaying());
    EXPECT_FALSE(charge->body->isActive());

    // The hero sits inside the circle the whole fuse and dies at the blast.
    PlayResult r = h->play({}, 3100);
    EXPECT_EQ(r.kind, PlayResult::Kind::playing);
    r = h->play({}, 4000);
    ASSERT_EQ(r.kind, PlayResult::Kind::died);
    EXPECT_NEAR(r.endMs, game::kChargeFuseMs, 50);
}

TEST(WestFamilies, ThrownChargeBlastsWhereItLandsAndLeavingStopsItsFlight) {
    auto h = harness();
    game::LevelDef def = bareLevel();
    def.onStart = [](LevelScene& level) {
        eng::Sprite* c = game::makeBlastingCharge(level, {-44, 160}, "charge");
        game::throwCharge(level, c, {.x = 20, .y = 100, .rotation = 400});
        game::lightFuse(level, c);
    };
    def.leaveCleanup.will = game::chargeCleanup();
    h->addLevel(def);
    ASSERT_TRUE(h->enterLevel(kBareLevel));
    ASSERT_TRUE(h->tapTitleCard());
    LevelScene* level = h->level();
    eng::Handle<eng::DisplayObject> charge(level->object("charge"));

    // Far from the hero: the blast passes, and 600 ms on the charge is gone.
    PlayResult r = h->play({}, 3200);
    ASSERT_TRUE(charge);
    EXPECT_NEAR(charge->x, 20, 0.5);
    EXPECT_NEAR(charge->rotation, 400, 0.5);
    EXPECT_TRUE(charge->body->isActive());
    r = h->play({}, 3900);
    EXPECT_EQ(r.kind, PlayResult::Kind::playing);
    EXPECT_FALSE(charge);

    // A second attempt left in mid-flight: the stick stops, no blast.
    auto h2 = harness();
    h2->addLevel(def);
    ASSERT_TRUE(h2->enterLevel(kBareLevel));
    ASSERT_TRUE(h2->tapTitleCard());
    eng::Handle<eng::DisplayObject> c2(h2->level()->object("charge"));
    h2->play({}, 1000);
    h2->level()->onHudButton("retry");
    h2->play({}, 1200);
    ASSERT_TRUE(c2);
    const float x = c2->x;
    h2->play({}, 1400);
    if (c2) {
        EXPECT_EQ(c2->x, x);
        EXPECT_FALSE(c2->body->isActive());
    }
}

}  // namespace
