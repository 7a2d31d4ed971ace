// Darkness over the whole level: the scene group is masked so that only a
// lit patch of it shows. The patch waits off screen until play starts, then
// sits on the hero every frame. Bodies, contacts and swipes work in the dark
// as in the light; only drawing is hidden.
#pragma once

#include "game/lvls/core/level_def.h"

namespace game {

constexpr const char* kSpotlightMask = "Images/lvlImages/bar/Maskb.png";

// Mask the level's group, the lit patch parked beyond the top-left corner.
void heroSpotlight(LevelScene& level);

// Keep the lit patch on the hero from now until the level is left (the
// level's frame listeners go at hide "will").
void spotlightFollower(LevelScene& level);

}  // namespace game
