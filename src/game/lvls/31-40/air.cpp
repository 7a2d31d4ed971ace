/*
 * Gives ordinary Air levels a shared definition to adjust before returning it, and registers all
 * ten builders by number. Level 40 starts from bossArena instead, taking only its art paths from
 * here.
 */
#include "game/lvls/31-40/air.h"

#include "game/lvls/core/level_scene.h"

namespace game {

std::string airArt(const char* file) { return std::string("Images/lvlImages/bar/Air/") + file; }

LevelDef airPathLevel(int n, const char* title, char overlayLetter, eng::Vec2 heroStart, eng::Vec2 flower) {
    LevelDef def = levelBase(n, title, heroStart, flower);
    def.overlayImage = overlayPicture("Air", std::string(1, overlayLetter));
    def.overlayAlpha = 0.1f;
    // Flyers and rotors keep going while the hero falls.
    def.deathClearsGameOn = false;
    // Only a default: level 39 clears this and sets the did flag instead.
    def.leaveCleanup.will.allTweens = true;
    return def;
}

void registerAirLevels() {
    registerLevel(31, airLevel31);
    registerLevel(32, airLevel32);
    registerLevel(33, airLevel33);
    registerLevel(34, airLevel34);
    registerLevel(35, airLevel35);
    registerLevel(36, airLevel36);
    registerLevel(37, airLevel37);
    registerLevel(38, airLevel38);
    registerLevel(39, airLevel39);
    registerLevel(40, airLevel40);
}

}  // namespace game
