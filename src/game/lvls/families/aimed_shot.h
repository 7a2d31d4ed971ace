// A shot sent in a straight line at where the hero is when it is fired: a
// small lethal shape tweened to the aim point at a fixed speed and removed
// when it gets there. The tween alone decides where the shot is; its body is
// there for the contact with the hero.
#pragma once

#include <string>
#include <vector>

#include "game/lvls/families/crossing_hazard.h"

namespace game {

struct AimedShotDef {
    std::vector<eng::Vec2> origins;  // one picked at random for each shot
    float radius = 2;                // the look: a filled circle
    eng::Color fill{0, 0, 0, 1};
    std::string tag = "object";
    // Added to the hero's position (y drawn first, then x).
    PeriodRange offsetX{0, 0}, offsetY{0, 0};
    float speed = 150;  // points per second, over the distance to the hero's centre
    std::string tweenTag;
    std::vector<std::string> sounds;  // one at random, on channel 2
};

// Fires one shot now, on top of the level's group.
eng::DisplayObject* fireAimedShot(LevelScene& level, const AimedShotDef& def);

}  // namespace game
