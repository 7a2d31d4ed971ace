// A lethal wall waiting beyond the screen's edge; every contact event with
// its trip point (start and end alike) sends it creeping in to its rest.
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

struct CreepingWallDef {
    std::string picture;
    eng::Vec2 start{};
    float restX = 0;
    float timeMs = 0;
    eng::Vec2 trip{};
    std::string tripTag = "sensor1";
    std::string keepAs = "smoosher";
};

// The wall, then its trip point (below the goal), and the creep's branch.
void addCreepingWall(LevelDef& def, const CreepingWallDef& wall);

}  // namespace game
