// Level 22: two gears, one above the other, turn against each other on the
// straight line from the start to the flower; the walkway slaloms round
// the upper one, between them and round the lower one.
#include "game/lvls/21-30/industrial.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/spinning_hazard.h"

namespace game {

LevelDef industrialLevel22() {
    LevelDef def = industrialPathLevel(22, "Level 22: The Pulverizer", {155, 42}, {155, 415}, {159, 240});
    // Drawn over the hero.
    def.onBuild.aboveHero += [](LevelScene& level) {
        StaticHazardDef gear{.picture = industrialArt("medGeara.png"), .position = {160, 147}, .keepAs = "displayImg"};
        spinningHazard(level, gear);
        gear.position = {160, 305};
        gear.keepAs = "displayImg2";
        spinningHazard(level, gear);
    };
    def.onStart += [](LevelScene& level) {
        startHazardSpin(level, {level.object("displayImg")}, HazardSpin{359, 18000, true, ""});
        startHazardSpin(level, {level.object("displayImg2")}, HazardSpin{-359, 20000, true, ""});
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
