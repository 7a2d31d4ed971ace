// Families that the level scene places at fixed points of its build but that
// are written with the worlds that first use them. Each family installs its
// builder here when the level modules register; a level that asks for a
// family nobody installed gets a console line and is built without it.
#pragma once

#include <functional>

#include "game/lvls/core/level_def.h"

namespace game {

struct FamilyBuilders {
    // Four invisible walls on the screen edges (LevelDef::screenWalls).
    std::function<void(LevelScene&)> screenWalls;
    // The full-screen instruction picture (LevelDef::instructionHint).
    std::function<void(LevelScene&, const InstructionHint&)> instructionHint;
};

FamilyBuilders& familyBuilders();

}  // namespace game
