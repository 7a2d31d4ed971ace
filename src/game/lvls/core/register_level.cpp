#include <memory>
#include <optional>

#include "game/lvls/core/level_scene.h"
#include "game/myvars.h"
#include "game/scene_registry.h"

namespace game {

void registerLevel(int levelNumber, std::function<LevelDef()> makeDef) {
    // The record is made at the module's first load, when the layout values
    // of the screen are known, and read afresh at every build.
    auto def = std::make_shared<std::optional<LevelDef>>();
    auto load = [def, makeDef] {
        levelFirstLoad();
        if (!*def) *def = makeDef();
    };
    auto make = [def, load]() -> std::unique_ptr<eng::Scene> {
        if (!*def) load();
        return std::make_unique<LevelScene>(**def);
    };
    registerLevelScene(levelNumber, make, load);
}

}  // namespace game
