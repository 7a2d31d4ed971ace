// Level 34: a propeller cup and its cross floor circle the screen centre.
// The hero waits on a small pad at the top, drops into the cup as it passes
// under and rides it round to the flower, clear of the hull.
#include "game/lvls/31-40/air.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/propeller_cup.h"
#include "game/lvls/families/start_pad.h"

namespace game {

LevelDef airLevel34() {
    LevelDef def = airPathLevel(34, "Level 34: Loopty Loop", 'd', {160, 50}, {45, 215});
    def.pathPieces = {startPad(def.heroStart)};
    def.onBuild.belowPath += [](LevelScene& level) {
        propellerCup(level, CupForm::Orbit);
        cupFloor(level, CupForm::Orbit);
    };
    def.onStart += startOrbit;
    return def;
}

}  // namespace game
