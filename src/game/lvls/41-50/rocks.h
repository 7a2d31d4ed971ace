// The Rocks world: levels 41 to 50, played in the dark with a lit patch on
// the hero, among lethal cave rocks.
#pragma once

#include <string>
#include <vector>

#include "game/lvls/core/level_def.h"

namespace game {

// Offer the world's levels to the game.
void registerRocksLevels();

// Each level's record, made once the screen's layout is known.
LevelDef rocksLevel41();
LevelDef rocksLevel42();
LevelDef rocksLevel43();
LevelDef rocksLevel44();
LevelDef rocksLevel45();
LevelDef rocksLevel46();
LevelDef rocksLevel47();
LevelDef rocksLevel48();
LevelDef rocksLevel49();
LevelDef rocksLevel50();

// One cave rock: the letter of its picture, and the name it is kept under.
struct CaveRock {
    std::string name;
    char letter = 'a';
    eng::Vec2 position{};
    float rotation = 0;
};

// What the cave levels share: the world's title text and darkness, the
// floating HUD, the dim copy, the trace coarseness of the level's floor,
// the spotlight from the tap on, and the pending tweens cancelled at hide.
LevelDef rocksPathLevel(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower);

// The level's rocks, in table order.
void caveRocks(LevelScene& level, const std::vector<CaveRock>& rocks);

}  // namespace game
