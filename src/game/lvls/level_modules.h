// The one place where the level modules offer their scenes to the game
// (each calls registerLevelScene for its levels).
#pragma once

namespace game {

void registerLevelModules();

}  // namespace game
