// Level 33: a carrier platform flies a cloud round the sky; a lever beside
// the upper cloud sends it on a second route down to the flower.
#include "game/lvls/31-40/air.h"
#include "game/lvls/families/carrier_platform.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/lever_switch.h"

namespace game {

namespace {

CarrierPlatform pair(LevelScene& level) { return {level.object("carrier"), level.object("rider")}; }

void routeOne(LevelScene& level) {
    carrierRoute(level, pair(level), {{{160, 240}, 6000}, {{209, 137}, 7000}, {{78, 139}, 4000}}, eng::Ease::Linear,
                 "phaseOne");
}

void routeTwo(LevelScene& level) {
    carrierRoute(level, pair(level), {{{160, 240}, 5000}, {{253, 377}, 6000}, {{130, 402}, 4000}}, eng::Ease::Linear,
                 "killThis");
}

LeverSwitchDef lever() {
    LeverSwitchDef l{.foot = {268, 111}, .restAngle = -50};
    return l;
}

}  // namespace

LevelDef airLevel33() {
    LevelDef def = airPathLevel(33, "Level 33: Air Traffic", 'c', {60, 95}, {67, 349});
    PathPiece fixed1, fixed2, rider;
    fixed1.position = {257, 126};
    fixed1.holder = "levelImage";
    fixed2.position = {69, 384};
    fixed2.holder = "levelImage2";
    rider.position = {60, 102};
    rider.holder = "rider";
    def.pathPieces = {fixed1, fixed2, rider};
    // Below every path piece.
    def.onBuild.belowPath += [](LevelScene& level) { carrierPlatform(level, {60, 150}, "fly", "carrier"); };
    def.onBuild.belowGoal += [](LevelScene& level) { leverSwitch(level, lever()); };
    // Both ends of a touch send the carrier on the second route from where it is.
    def.contactBranches = {leverBranch(lever(), [](LevelScene& level, const eng::CollisionEvent&) {
        level.engine->tweens.cancelTag("phaseOne");
        level.engine->tweens.cancelTag("killThis");
        routeTwo(level);
        turnTo(level, level.object("switch"), 50, 1500);
        playSwitchSound(level);
    })};
    def.onStart += routeOne;
    return def;
}

}  // namespace game
