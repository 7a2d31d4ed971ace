/*
 * Registers the makers of levels 51 to 60 and holds what they share. A path level such as
 * woodsLevel59 takes its record from woodsPathLevel and then adds its own hooks, while
 * woodsLevel60 starts from bossArena and uses only woodsArt.
 */
#include "game/lvls/51-60/woods.h"

#include "game/lvls/core/level_scene.h"

namespace game {

namespace {
constexpr const char* kWoodsArt = "Images/lvlImages/bar/Woods/";
}

std::string woodsArt(const char* file) { return std::string(kWoodsArt) + file; }

LevelDef woodsPathLevel(int n, const char* title, const char* overlayLetter, float overlayAlpha,
                        eng::Vec2 heroStart, eng::Vec2 flower, eng::Vec2 pathAt) {
    LevelDef def = levelBase(n, title, heroStart, flower);
    def.overlayImage = overlayPicture("Woods", overlayLetter);
    def.overlayAlpha = overlayAlpha;
    // Relies on levelBase having supplied at least one path piece.
    def.pathPieces.front().position = pathAt;
    def.deathClearsGameOn = false;
    return def;
}

void registerWoodsLevels() {
    registerLevel(51, woodsLevel51);
    registerLevel(52, woodsLevel52);
    registerLevel(53, woodsLevel53);
    registerLevel(54, woodsLevel54);
    registerLevel(55, woodsLevel55);
    registerLevel(56, woodsLevel56);
    registerLevel(57, woodsLevel57);
    registerLevel(58, woodsLevel58);
    registerLevel(59, woodsLevel59);
    registerLevel(60, woodsLevel60);
}

}  // namespace game
