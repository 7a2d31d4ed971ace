// Every scene id of the game and the factory that builds it.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/engine.h"

namespace game {

// Called by the level modules (through registerLevelModules) to offer the
// scene of level n; onFirstLoad runs once per run before its first build.
void registerLevelScene(int n, eng::SceneFactory make, std::function<void()> onFirstLoad = {});

// Add every shell screen, the eight level grids and the 80 level ids to the
// engine's scene manager. Ids already on the manager are left as they are.
// A level nobody registered, or one listed in `leftOut` (a build that ships
// part of the game), gets a stand-in that says so and returns to the menu.
void registerAllScenes(eng::Engine& e, const std::set<int>& leftOut = {});

// Levels whose modules are built into the game, in order (benchmarks and
// tools go over them all).
std::vector<int> registeredLevels();

}  // namespace game
