// The lethal box over a puzzle level's flower: it bars the way until the
// puzzle is solved, then falls away below the screen, still lethal.
#pragma once

#include "engine/engine.h"

namespace game {

class LevelScene;

constexpr const char* kCoverBoxPicture = "Images/lvlImages/bar/Academic/box.png";

// Builds the box (kept as "box") at `at` on top of the level's group.
eng::DisplayObject* coverBox(LevelScene& level, eng::Vec2 at);

// Sends the box down and turning; a later call restarts the fall from
// wherever the box then is, and nothing ever brings it back.
void dropBox(LevelScene& level);

}  // namespace game
