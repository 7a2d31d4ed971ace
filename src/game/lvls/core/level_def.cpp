/*
 * Small makers for level records and overlay paths: world "Desert" and letter "a" give
 * "Images/lvlRand/Desert/a.png".
 */
#include "game/lvls/core/level_def.h"

namespace game {

LevelDef levelBase(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower) {
    return LevelDef{.levelNumber = n, .titleString = title, .heroStart = heroStart, .flowerPosition = flower};
}

std::string overlayPicture(const std::string& world, const std::string& letter) {
    return "Images/lvlRand/" + world + "/" + letter + ".png";
}

}  // namespace game
