// Level 18: passing the bend sets off a hidden trap: a stick of dynamite is
// thrown in from the left and blows up where it lands.
#include "game/lvls/11-20/west.h"
#include "game/lvls/families/blasting_charge.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/trip_point.h"

namespace game {

namespace {

TripPointDef trap() {
    TripPointDef t{
        .position = {108, 265},
        .radius = 20,
        .tag = "dynamite",
        .place = BranchPlace::AfterObjectKills,
        .once = true,
    };
    return t;
}

void throwDynamite(LevelScene& level) {
    auto* charge = level.objectAs<eng::Sprite>("charge");
    if (!charge) return;
    eng::TweenProps to{.x = 92, .y = 212, .rotation = 400};
    throwCharge(level, charge, to);
    lightFuse(level, charge);
}

}  // namespace

LevelDef westLevel18() {
    LevelDef def = westPathLevel(18, "Level 18: Bandits at the Bend", "g", {55, 446}, {276, 60});
    def.ownSounds = {kWickSound, kExplosionSound};
    def.onBuild.belowGoal += [](LevelScene& level) {
        westCacti(level, {{{289, 231}, {174, 212}, {37, 310}}});
        makeBlastingCharge(level, {-44, 160}, "charge");
    };
    addTripPoint(def, trap(), [](LevelScene& level, const eng::CollisionEvent&) { throwDynamite(level); });
    def.leaveCleanup.will = chargeCleanup();
    return def;
}

}  // namespace game
