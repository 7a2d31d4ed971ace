// Level 11: a creek bed that dips past three cacti on its way to the flower.
#include "game/lvls/11-20/west.h"

namespace game {

LevelDef westLevel11() {
    LevelDef def = westPathLevel(11, "Level 11: Cactus Creek", "e", {26, 115}, {287, 204});
    def.overlayMirrored = true;
    def.onBuild.belowGoal += [](LevelScene& level) { westCacti(level, {{{230, 170}, {120, 380}, {60, 250}}}); };
    return def;
}

}  // namespace game
