// Level 19.
#include "game/lvls/11-20/west.h"

namespace game {

LevelDef westLevel19() {
    LevelDef def;
    def.levelNumber = 19;
    def.titleString = "Level 19: Get Outta Dodge";
    def.heroStart = {236, 337};
    def.flowerPosition = eng::Vec2{40, 34};
    return def;
}

}  // namespace game
