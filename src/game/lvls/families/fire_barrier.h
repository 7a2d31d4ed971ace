// A bar of flames: the fire barrier sheet playing its flicker, with a solid
// lethal body the level gives (its shape and its motion are the level's).
#pragma once

#include <string>
#include <vector>

#include "game/lvls/families/static_hazard.h"

namespace game {

struct FireBarrierDef {
    eng::Vec2 position{};
    eng::Vec2 scale{1, 1};
    // The body about the sprite's centre, whatever its scale.
    std::vector<eng::Vec2> body;
    std::string keepAs;
};

// The flame's own outline within one 290 x 70 frame: a long, round-ended bar.
std::vector<eng::Vec2> fireBarrierOutline();

// The barrier as a static hazard (on top of the level's group).
StaticHazardDef fireBarrier(const FireBarrierDef& def);

}  // namespace game
