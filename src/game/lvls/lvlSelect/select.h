// The level grid of one world: "lvls.lvlSelect.select1" .. "select8".
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace game {

std::string levelGridSceneId(int world);
std::unique_ptr<eng::Scene> makeLevelGrid(int world);

}  // namespace game
