// Game-wide values that every level writes and only the level on screen
// reads: its first path piece, the last HUD press, the pending off-path
// check, where the last touch ended and the last swipe lengths, and the
// named timer handles that levels cancel by name when they are left.
#pragma once

#include <map>
#include <string>

#include "engine/engine.h"

namespace game {

struct LevelGlobals {
    eng::Handle<eng::DisplayObject> levelImage;
    std::string goHere;
    eng::TimerId myTimer = 0;

    float endX = 0, endY = 0;
    float totalSwipeDistanceRight = 0;
    float totalSwipeDistanceUp = 0;
    float totalSwipeDistanceDown = 0;

    // spawnTimer, spawnTimer1, spawnTimer2, anotherTimer, delayTimer ...
    std::map<std::string, eng::TimerId> timers;

    eng::TimerId& timer(const std::string& name) { return timers[name]; }
    // Cancel the named timer if it is set, and clear its handle.
    void cancelTimer(eng::Timers& t, const std::string& name);
};

LevelGlobals& levelGlobals();
// Back to the start of a run (a new engine).
void resetLevelGlobals();

}  // namespace game
