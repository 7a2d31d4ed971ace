// Level 15.
#include "game/lvls/11-20/west.h"

namespace game {

LevelDef westLevel15() {
    LevelDef def;
    def.levelNumber = 15;
    def.titleString = "Level 15: Dynamite Drop";
    def.heroStart = {56, 205};
    def.flowerPosition = eng::Vec2{35, 78};
    return def;
}

}  // namespace game
