#include "game/lvls/level_modules.h"

#include "game/scene_registry.h"

namespace game {

// No level modules yet: every level id gets the stand-in scene.
void registerLevelModules() {}

}  // namespace game
