// Level 12: the trail climbs past a big star that turns slowly in the middle.
#include "game/lvls/11-20/west.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/spinning_hazard.h"

namespace game {

LevelDef westLevel12() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = westPathLevel(12, "Level 12: Lone Star", "a", {160, 413}, {159, 20});
    def.titleTextY = 450;
    // s is captured by value, so the hook holds its own copy of the layout after this function
    // returns.
    def.onBuild.aboveHero += [s](LevelScene& level) {
        StaticHazardDef star;
        star.picture = "Images/lvlImages/bar/West/star.png";
        star.position = {s.centerX, s.centerY};
        star.keepAs = "displayImg";
        spinningHazard(level, star);
    };
    def.onStart += [](LevelScene& level) {
        // The star is looked up by the name given in keepAs, so both strings must match. It is
        // built before this hook asks for it.
        startHazardSpin(level, {level.object("displayImg")}, HazardSpin{359, 80000, true, ""});
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
