// A lethal dynamic body that falls and rolls under its own gravity scale
// along the level's solid bodies (sensors let it through). It has no tween
// or listener of its own and is never removed by the level: it goes with
// the scene.
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

struct RollingHazardDef {
    std::string picture;
    Size2 size{};
    eng::Vec2 start{};
    float radius = 0;
    float density = 1, friction = 0.3f, bounce = 0.2f;
    float torque = 0;        // applied once, when it is made
    float gravityScale = 1;  // above 1: faster than the hero
};

// Make one and append it to the level's group (drawn above everything
// built so far, the HUD included).
eng::DisplayObject* rollingHazard(LevelScene& level, const RollingHazardDef& def);

}  // namespace game
