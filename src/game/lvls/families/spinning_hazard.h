// A lethal prop that keeps turning about its anchor: a static hazard driven
// by a spin loop from the tap on the title card on. With the anchor inside
// the picture it turns in place; with an anchor outside 0..1 it circles the
// point it stands on.
#pragma once

#include <string>
#include <vector>

#include "game/lvls/families/static_hazard.h"

namespace game {

struct HazardSpin {
    float turn = 359;      // degrees per turn, relative: +359 clockwise, -359 anticlockwise
    float period = 80000;  // ms per turn
    bool whileGameOn = true;  // false: endless, stopped only by cancelling its tweens
    std::string tag;          // tween tag of every turn ("" = none)
};

// Build the hazard (it stands still until its spin starts). Its position is
// the pivot, its rotation the angle it starts at.
eng::DisplayObject* spinningHazard(LevelScene& level, const StaticHazardDef& hazard, eng::Group* parent = nullptr);

// Start one loop turning all `hazards` together (a level's onStart).
void startHazardSpin(LevelScene& level, const std::vector<eng::DisplayObject*>& hazards, const HazardSpin& spin);

}  // namespace game
