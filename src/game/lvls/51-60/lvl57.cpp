// Level 57: three shields on the right thrust out across the trail in a
// flash and draw back slowly, each on its own beat.
#include "game/lvls/51-60/woods.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

// One shield's cycle: wait thrustDelay, shoot out to thrustX, wait withdrawDelay, then creep back
// to rest. The rounds last 9200, 6600 and 10200 ms, so the three shields keep shifting against
// each other.
struct ShieldBeat {
    const char* name;
    eng::Vec2 rest;
    float thrustX;
    float thrustDelay;
    float withdrawDelay, withdrawMs;
};

constexpr float kThrustMs = 200;
const ShieldBeat kShields[] = {
    {"shield1", {260, 120}, 171, 3000, 0, 6000},
    {"shield2", {277, 243}, 201, 1000, 2000, 3400},
    {"shield3", {260, 382}, 171, 3000, 2000, 5000},
};

void buildShields(LevelScene& level) {
    for (const ShieldBeat& b : kShields) {
        StaticHazardDef shield;
        shield.picture = woodsArt("shield.png");
        shield.position = b.rest;
        shield.keepAs = b.name;
        staticHazard(level, shield);
    }
}

void startShields(LevelScene& level) {
    for (const ShieldBeat& b : kShields) {
        eng::DisplayObject* shield = level.object(b.name);
        if (!shield) continue;
        // Only x is set, so the shield keeps its height. The first one covers the 89 points from
        // 260 to 171 in 200 ms.
        TweenLeg thrust;
        thrust.to.x = b.thrustX;
        thrust.delay = b.thrustDelay;
        thrust.time = kThrustMs;
        TweenLeg withdraw;
        // Going back to the x it was built at closes the loop, so each round starts from the same
        // place.
        withdraw.to.x = b.rest.x;
        withdraw.delay = b.withdrawDelay;
        withdraw.time = b.withdrawMs;
        tweenLoop(*level.engine, TweenLoopDef{shield, {thrust, withdraw}, "", 0});
    }
}

}  // namespace

LevelDef woodsLevel57() {
    LevelDef def = woodsPathLevel(57, "Level 57: Shields of Evalach", "g", 0.08f, {85, 158}, {78, 338}, {160, 240});
    // The shields are built and kept by name here, which startShields relies on; it skips a name
    // it cannot find.
    def.onBuild.aboveHero += buildShields;
    def.onStart += startShields;
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
