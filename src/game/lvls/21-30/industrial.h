// The Industrial world: levels 21 to 30 (turning path pieces, gears,
// hammers, saws, smashers, the clock, the machine and the Industrialist).
#pragma once

#include "game/lvls/core/level_def.h"

namespace game {

// Offer the world's levels to the game.
void registerIndustrialLevels();

LevelDef industrialLevel21();
LevelDef industrialLevel22();
LevelDef industrialLevel23();
LevelDef industrialLevel24();
LevelDef industrialLevel25();
LevelDef industrialLevel26();
LevelDef industrialLevel27();
LevelDef industrialLevel28();
LevelDef industrialLevel29();
LevelDef industrialLevel30();

// What the world's ordinary levels share: the world's title card and no
// overlay; the path picture at `pathAt`.
LevelDef industrialPathLevel(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower,
                             eng::Vec2 pathAt);

// The world's art folder.
constexpr const char* kIndustrialArt = "Images/lvlImages/bar/Industrial/";
std::string industrialArt(const char* file);

}  // namespace game
