// Level 14.
#include "game/lvls/11-20/west.h"

namespace game {

LevelDef westLevel14() {
    LevelDef def;
    def.levelNumber = 14;
    def.titleString = "Level 14: Saloon Fight";
    def.heroStart = {28, 178};
    def.flowerPosition = eng::Vec2{65, 28};
    return def;
}

}  // namespace game
