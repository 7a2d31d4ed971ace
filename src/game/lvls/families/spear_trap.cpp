/*
 * Joins two parts that share only a name: buildSpear keeps the waiting spear under it during the
 * build, and springSpear looks it up when the hero touches the trip point. The spear is an
 * ordinary static hazard, so a tween of its position is all it takes to make it fly.
 */
#include "game/lvls/families/spear_trap.h"

#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/lever_switch.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/trip_point.h"

namespace game {

namespace {

constexpr const char* kSpear = "Images/lvlImages/bar/Fire/spear.png";

TripPointDef tripOf(const SpearTrapDef& def) {
    TripPointDef t{.position = def.trip, .tag = def.tripTag};
    return t;
}

void buildSpear(LevelScene& level, const SpearTrapDef& def) {
    StaticHazardDef spear{.picture = kSpear, .position = def.from, .rotation = def.rotation};
    spear.keepAs = def.spear;
    staticHazard(level, spear);
}

void springSpear(LevelScene& level, const SpearTrapDef& def) {
    eng::DisplayObject* spear = level.object(def.spear);
    // With no spear to send, the switch sound is left out too.
    if (!spear) return;
    eng::TweenOpts opts;
    opts.time = def.timeMs;
    level.engine->tweens.to(spear, eng::TweenProps{.x = def.to.x, .y = def.to.y}, opts);
    playSwitchSound(level);
}

}  // namespace

void addSpearTrap(LevelDef& def, const SpearTrapDef& trap) {
    // Both lambdas copy the trap, because they run during the build and during play, after the
    // caller's description may be gone.
    addTripPoint(def, tripOf(trap), [trap](LevelScene& level, const eng::CollisionEvent&) { springSpear(level, trap); });
    def.onBuild.belowGoal += [trap](LevelScene& level) { buildSpear(level, trap); };
}

}  // namespace game
