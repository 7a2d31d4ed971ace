// What runs once when the game starts, after the scenes are registered.
#pragma once

#include "engine/engine.h"

namespace game {

// Seed the generator from the clock, set up myVars and its media, load the
// two boxes into it, start the music if it is on and show the menu.
void startGame(eng::Engine& e);

}  // namespace game
