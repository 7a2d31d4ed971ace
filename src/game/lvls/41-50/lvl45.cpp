// Level 45: a stick of dynamite lies by the rock that blocks the way; a
// hidden trip point lights it, and the blast throws the rock out of the cave.
#include "game/lvls/41-50/rocks.h"
#include "game/lvls/families/blasting_charge.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/trip_point.h"

namespace game {

namespace {

TripPointDef trap() {
    TripPointDef t{
        .position = {129, 256},
        .radius = 20,
        .tag = "rockFall",
        .place = BranchPlace::BeforeObjectKills,
        .once = true,
    };
    return t;
}

// The fuse burns; at the blast the rock is thrown straight down, out of the
// playfield, over the blast's 600 ms.
void lightCharge(LevelScene& level) {
    auto* charge = level.objectAs<eng::Sprite>("charge");
    if (!charge) return;
    lightFuse(level, charge);
    startFuseTimer(level, charge);
    if (eng::DisplayObject* rock = level.object("imgb")) {
        eng::TweenProps p;
        p.y = 1200;
        level.engine->tweens.to(rock, p, {.time = kChargeBlastMs, .delay = kChargeFuseMs});
    }
}

}  // namespace

LevelDef rocksLevel45() {
    LevelDef def = rocksPathLevel(45, "Level 45: A Miner's Crime", {286, 102}, {295, 366});
    def.ownSounds = {kWickSound, kExplosionSound};
    def.onBuild.belowGoal += [](LevelScene& level) {
        makeBlastingCharge(level, {87, 325}, "charge");
        caveRocks(level, {{"imga", 'a', {120, -7}},
                          {"imga2", 'a', {193, -250}},
                          {"imgb", 'b', {73, 374}},
                          {"imgc", 'c', {272, 453}},
                          {"imgd", 'd', {238, 98}},
                          {"imge", 'e', {31, 28}},
                          {"imgf", 'f', {330, 234}},
                          {"imgg", 'g', {120, 515}},
                          {"imgi", 'i', {145, 160}},
                          {"imgk", 'k', {12, 282}},
                          {"imgl", 'l', {311, 19}}});
    };
    addTripPoint(def, trap(), [](LevelScene& level, const eng::CollisionEvent&) { lightCharge(level); });
    // The fuse, the wick and the rock's pending throw go with the level.
    CleanupStep leave = chargeCleanup();
    leave.allTweens = true;
    def.leaveCleanup.will = leave;
    return def;
}

}  // namespace game
