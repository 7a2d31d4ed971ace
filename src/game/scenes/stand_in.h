// The short screen shown in place of a level that cannot be played (no
// scene for it, or a body its rules need could not be made): one line that
// says why, then back to the menu.
#pragma once

#include <string>

#include "engine/engine.h"

namespace game {

constexpr float kStandInMs = 1500;

// Draw the screen into `parent`, above what is already there; it takes
// every tap so nothing beneath it can be pressed.
void drawStandIn(eng::Engine& e, eng::Group* parent, const std::string& text);
// After kStandInMs, clear the play flag and cross-fade to the menu.
eng::TimerId standInReturn(eng::Engine& e);

}  // namespace game
