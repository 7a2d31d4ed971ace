// Full-screen instruction pictures: the plain form shown for the whole level
// under the path, and pictures that fade in over the whole scene during play
// (the tutorial's timed hints).
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

// The plain form: the picture drawn 320 x 480 at its place, into the level's
// group, kept by the level as "instructiona".
void instructionHint(LevelScene& level, const InstructionHint& hint);

// A picture drawn 320 x 480 at the screen centre outside the scene group,
// above the whole scene and the HUD (it takes no touches), fading in from
// alpha 0 over 1000 ms. The level keeps it under `name`, so that leaving
// can remove it.
eng::Image* floatingHint(LevelScene& level, const std::string& picture, const std::string& name);

}  // namespace game
