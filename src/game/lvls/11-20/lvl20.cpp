// Level 20.
#include "game/lvls/11-20/west.h"

namespace game {

LevelDef westLevel20() {
    LevelDef def;
    def.levelNumber = 20;
    def.titleString = "Boss 20: The Gunslinger";
    def.heroStart = {70, 430};
    def.flowerPosition = eng::Vec2{40, 40};
    return def;
}

}  // namespace game
