#include "game/lvls/level_modules.h"

#include "game/lvls/1-10/desert.h"
#include "game/lvls/11-20/west.h"
#include "game/lvls/21-30/industrial.h"
#include "game/lvls/31-40/air.h"
#include "game/lvls/41-50/rocks.h"
#include "game/lvls/51-60/woods.h"
#include "game/lvls/61-70/academic.h"
#include "game/lvls/71-80/fire.h"
#include "game/scene_registry.h"

namespace game {

// Each world's module offers its ten levels here, in world order; a level
// that no module offers gets the shell's stand-in scene.
void registerLevelModules() {
    registerDesertLevels();
    registerWestLevels();
    registerIndustrialLevels();
    registerAirLevels();
    registerRocksLevels();
    registerWoodsLevels();
    registerAcademicLevels();
    registerFireLevels();
}

}  // namespace game
