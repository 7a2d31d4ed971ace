// The two saved boxes: "myData" (progress) and "Pref" (preferences).
#pragma once

#include "engine/engine.h"

namespace game {

// Open both boxes with their defaults, load them and copy their values into
// myVars. A value out of its range or of the wrong type takes its key's
// default (with a console line); the other keys keep theirs.
void loadBoxes(eng::Engine& e);

// Write currentLvl, highestLvl and musicArrayNum from myVars to "myData".
void saveMyData(eng::Engine& e);
// Write bgAudioOn and wobiArrayNum from myVars to "Pref".
void savePref(eng::Engine& e);

}  // namespace game
