/*
 * Gives the Industrial levels their common starting record and art paths, and enters each level's
 * builder under its number, 21 to 30, without calling it.
 */
#include "game/lvls/21-30/industrial.h"

#include "game/lvls/core/level_scene.h"

namespace game {

std::string industrialArt(const char* file) { return std::string(kIndustrialArt) + file; }

LevelDef industrialPathLevel(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower,
                             eng::Vec2 pathAt) {
    LevelDef def = levelBase(n, title, heroStart, flower);
    // Needs levelBase to have supplied at least one path piece, as front() on an empty list is
    // undefined; only that first piece is moved.
    def.pathPieces.front().position = pathAt;
    return def;
}

void registerIndustrialLevels() {
    registerLevel(21, industrialLevel21);
    registerLevel(22, industrialLevel22);
    registerLevel(23, industrialLevel23);
    registerLevel(24, industrialLevel24);
    registerLevel(25, industrialLevel25);
    registerLevel(26, industrialLevel26);
    registerLevel(27, industrialLevel27);
    registerLevel(28, industrialLevel28);
    registerLevel(29, industrialLevel29);
    registerLevel(30, industrialLevel30);
}

}  // namespace game
