/*
 * Holds the one shared LevelGlobals. Timers are cancelled through their stored handle, and an
 * unknown name adds no entry.
 */
#include "game/lvls/core/level_globals.h"

namespace game {

void LevelGlobals::cancelTimer(eng::Timers& t, const std::string& name) {
    auto it = timers.find(name);
    if (it == timers.end()) return;
    t.cancel(&it->second);
}

LevelGlobals& levelGlobals() {
    static LevelGlobals g;
    return g;
}

void resetLevelGlobals() { levelGlobals() = LevelGlobals{}; }

}  // namespace game
