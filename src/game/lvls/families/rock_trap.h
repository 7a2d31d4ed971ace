// A falling-rock trap: a hidden trip point whose every contact with the hero
// sends one or more of the level's rocks to new places, each after its own
// delay. The targets are absolute, so a repeated touch only runs another
// tween to the same end. The rocks stay lethal on the way and where they end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/lvls/core/level_def.h"

namespace game {

struct RockMove {
    std::string rock;  // the name the level keeps the rock under
    std::optional<float> x, y, rotation;
    float delay = 0;
    float time = 0;
};

struct FallingRockTrapDef {
    std::string tag;
    eng::Vec2 point{};
    float radius = 10;
    std::vector<RockMove> moves;
};

// The trap's trip point (built at the current end of the build step below
// the flower; it stays for the attempt) and its branch of the hero's
// dispatch (before objectKills, every phase).
void addFallingRockTrap(LevelDef& def, const FallingRockTrapDef& trap);

}  // namespace game
