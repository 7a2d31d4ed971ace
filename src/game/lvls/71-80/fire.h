// The Fire world: levels 71 to 80 (fire pots, fireballs, the turning flame
// bar, spears and the boulder, the volcano, the spike gate, the fire gates
// and the Drunken King).
#pragma once

#include "game/lvls/core/level_def.h"

namespace game {

// Offer the world's levels to the game.
void registerFireLevels();

// Each level's record, made once the screen's layout is known.
LevelDef fireLevel71();
LevelDef fireLevel72();
LevelDef fireLevel73();
LevelDef fireLevel74();
LevelDef fireLevel75();
LevelDef fireLevel76();
LevelDef fireLevel77();
LevelDef fireLevel78();
LevelDef fireLevel79();
LevelDef fireLevel80();

// What the ordinary Fire levels share: the world's title card, the default
// path piece, no overlay, and a death that leaves gameOn set.
LevelDef firePathLevel(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower);

// The rock shared by several levels.
constexpr const char* kBoulder = "Images/lvlImages/bar/Fire/boulder.png";

}  // namespace game
