// Level 72: a bar of flames turning slowly across the middle of the screen
// while fireballs rain; the path dips in under its hub between two sweeps.
#include "game/lvls/71-80/fire.h"
#include "game/lvls/families/fire_barrier.h"
#include "game/lvls/families/fireball_rain.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/spinning_hazard.h"

namespace game {

LevelDef fireLevel72() {
    LevelDef def = firePathLevel(72, "Level 72: Inferno", {46, 423}, {248, 423});
    def.titleTextY = 450;
    def.onBuild.belowGoal += [](LevelScene& level) {
        // The body is the flame of one frame (the sheet holds four).
        spinningHazard(level, fireBarrier(FireBarrierDef{{147, 218}, {1, 1}, fireBarrierOutline(), "barrier"}));
    };
    def.onStart += [](LevelScene& level) {
        startHazardSpin(level, {level.object("barrier")}, HazardSpin{359, 18000, true, ""});
    };
    FireballRainDef rain;
    rain.randomFall = PeriodRange{4000, 6000};
    addFireballRain(def, rain);
    return def;
}

}  // namespace game
