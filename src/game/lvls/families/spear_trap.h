// A spear trap: a spear waiting off screen and an invisible trip point that
// sends it flying along its line the first time the hero touches the point.
// The spear kills resting or flying.
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

struct SpearTrapDef {
    eng::Vec2 trip{};
    std::string tripTag;   // "sensor1" ...
    std::string spear;     // the name the level keeps the spear under
    eng::Vec2 from{}, to{};
    float rotation = 0;    // the spear points up at 0
    float timeMs = 1500;
};

// The trip point and the waiting spear, built in that order at the current
// end of the build step below the flower, and the hero's branch that springs
// the trap (after objectKills, any phase, once).
void addSpearTrap(LevelDef& def, const SpearTrapDef& trap);

}  // namespace game
