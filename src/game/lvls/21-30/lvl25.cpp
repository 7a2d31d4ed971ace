// Level 25: one huge gear, its centre beyond the left edge, turns very
// slowly; the narrow walkway hugs its teeth on the way down.
#include "game/lvls/21-30/industrial.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/spinning_hazard.h"

namespace game {

LevelDef industrialLevel25() {
    LevelDef def = industrialPathLevel(25, "Level 25: The Engine Room", {155, 42}, {234, 410}, {159, 240});
    def.onBuild.aboveHero += [](LevelScene& level) {
        StaticHazardDef gear;
        gear.picture = industrialArt("gear.png");
        gear.position = {-38, 242};
        gear.keepAs = "displayImg";
        spinningHazard(level, gear);
    };
    def.onStart += [](LevelScene& level) {
        startHazardSpin(level, {level.object("displayImg")}, HazardSpin{359, 90000, true, ""});
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
