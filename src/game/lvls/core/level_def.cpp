#include "game/lvls/core/level_def.h"

namespace game {

LevelDef levelBase(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower) {
    LevelDef def;
    def.levelNumber = n;
    def.titleString = title;
    def.heroStart = heroStart;
    def.flowerPosition = flower;
    return def;
}

std::string overlayPicture(const std::string& world, const std::string& letter) {
    return "Images/lvlRand/" + world + "/" + letter + ".png";
}

}  // namespace game
