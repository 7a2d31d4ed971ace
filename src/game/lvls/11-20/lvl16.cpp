// Level 16.
#include "game/lvls/11-20/west.h"

namespace game {

LevelDef westLevel16() {
    LevelDef def;
    def.levelNumber = 16;
    def.titleString = "Level 16: Powder Keg Run";
    def.heroStart = {265, 450};
    def.flowerPosition = eng::Vec2{278, 66};
    return def;
}

}  // namespace game
