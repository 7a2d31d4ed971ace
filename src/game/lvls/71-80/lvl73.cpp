// Level 73: a boulder drops onto the start the moment play begins and a
// chute tips it away; further on a hidden trap sends a spear across the path.
#include "game/lvls/71-80/fire.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rolling_hazard.h"
#include "game/lvls/families/spear_trap.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

namespace {

const SpearTrapDef& trap() {
    static const SpearTrapDef t{{185, 284}, "sensor2", "spear1", {440, 60}, {-2, 500}, -137, 1500};
    return t;
}

}  // namespace

LevelDef fireLevel73() {
    LevelDef def = firePathLevel(73, "Level 73: RUN!", {22, 65}, {298, 404});
    addSpearTrap(def, trap());
    def.onBuild.belowGoal += [](LevelScene& level) {
        StaticHazardDef slide{
            .picture = "Images/lvlImages/bar/Fire/lvl78Slide.png",
            .position = {level.layout().centerX, level.layout().centerY},
        };
        slide.keepAs = "slide";
        staticHazard(level, slide);
        RollingHazardDef boulder{
            .picture = kBoulder,
            .size = Size2{95, 75},
            .start = {20, -100},
            .radius = 40,
            .torque = 200,
            .gravityScale = 2,
        };
        level.keep("boulder", rollingHazard(level, boulder));
    };
    return def;
}

}  // namespace game
