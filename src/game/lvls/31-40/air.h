// The Air world: levels 31 to 40 (spiked flyers, propeller cups, carrier
// platforms, the fan, windmill rotors and the Aviator).
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

// Offer the world's levels to the game.
void registerAirLevels();

LevelDef airLevel31();
LevelDef airLevel32();
LevelDef airLevel33();
LevelDef airLevel34();
LevelDef airLevel35();
LevelDef airLevel36();
LevelDef airLevel37();
LevelDef airLevel38();
LevelDef airLevel39();
LevelDef airLevel40();

// What the world's ordinary levels share: one of the world's overlay
// textures at alpha 0.1, and a death that leaves the world turning.
LevelDef airPathLevel(int n, const char* title, char overlayLetter, eng::Vec2 heroStart, eng::Vec2 flower);

// The world's art folder.
std::string airArt(const char* file);

}  // namespace game
