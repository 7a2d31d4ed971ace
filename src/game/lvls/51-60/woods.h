// The Woods world: levels 51 to 60, a woodland trail guarded by medieval
// weapons (thrown axes, swords, a spiked chain, bows, a drawbridge,
// shields, a halberd) and the Red Knight.
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

// Offer the world's levels to the game.
void registerWoodsLevels();

// Each level's record, made once the screen's layout is known.
LevelDef woodsLevel51();
LevelDef woodsLevel52();
LevelDef woodsLevel53();
LevelDef woodsLevel54();
LevelDef woodsLevel55();
LevelDef woodsLevel56();
LevelDef woodsLevel57();
LevelDef woodsLevel58();
LevelDef woodsLevel59();
LevelDef woodsLevel60();

// What the ordinary Woods levels share: one of the world's overlay textures
// (by its letter) at the level's alpha and the trail piece at `pathAt`.
LevelDef woodsPathLevel(int n, const char* title, const char* overlayLetter, float overlayAlpha,
                        eng::Vec2 heroStart, eng::Vec2 flower, eng::Vec2 pathAt);

// A picture of the world's prop folder.
std::string woodsArt(const char* file);

}  // namespace game
