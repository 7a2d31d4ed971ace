// Level 15: lit dynamite falls from above the screen every seven seconds
// and blows up where it lands; the road runs over a cactus and round by
// the right, through the landing band.
#include "game/lvls/11-20/west.h"
#include "game/lvls/families/blasting_charge.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/timed_spawner.h"

namespace game {

namespace {

void dropCharge(LevelScene& level) {
    eng::Random& r = level.engine->random;
    const float x = float(r.range(1, 300));
    const float y = float(r.range(-200, -30));
    eng::Sprite* charge = makeBlastingCharge(level, {x, y});
    eng::TweenProps fall{.y = 400, .rotation = float(r.range(-500, 500))};
    throwCharge(level, charge, fall, true);
    lightFuse(level, charge);
}

}  // namespace

LevelDef westLevel15() {
    LevelDef def = westPathLevel(15, "Level 15: Dynamite Drop", "d", {56, 205}, {35, 78});
    def.ownSounds = {kWickSound, kExplosionSound};
    def.onBuild.belowGoal += [](LevelScene& level) {
        staticHazard(level, {.picture = kCactus2, .position = {level.layout().centerX + 20, 350}, .keepAs = "img"});
    };
    TimedSpawnerDef spawner{.spawn = dropCharge, .periodMs = 7000};
    spawner.handle = "spawnTimer";
    spawner.firstAtStart = true;
    def.leaveCleanup.will = chargeCleanup();
    addTimedSpawner(def, spawner);
    return def;
}

}  // namespace game
