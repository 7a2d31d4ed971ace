// A fire pot: a pot sprite with a pilot flicker that now and then blazes up
// into a lethal column. Its sensor box is inactive while the pot idles, so
// it only kills while the flame plays; each firing arms the next.
#pragma once

#include <string>
#include <vector>

#include "game/lvls/core/level_def.h"

namespace game {

struct FirePotDef {
    eng::Vec2 position{};
    std::string keepAs;  // the name the level keeps the pot under
    std::string handle;  // game-wide timer handle of its next firing
    int delayLo = 4000, delayHi = 4000;  // next firing, drawn at each firing
    // A start timer the pot's firing makes redundant (cancelled, cleared).
    std::string startHandle;
};

// The pot, idle, its pilot playing (built where the level calls it).
eng::Sprite* buildFirePot(LevelScene& level, const FirePotDef& def);
// Listen for the end of the pot's flame (at the tap).
void listenFirePot(LevelScene& level, const FirePotDef& def);
// Blaze now and arm the next firing.
void igniteFirePot(LevelScene& level, const FirePotDef& def);

// A level's pots: built below the goal, listened to from the tap, fired at
// the tap by `start` (default: all at once, in order), their timers ended
// when the level is left. The record keeps its own copy of `pots`; hooks it
// already has run first.
void addFirePots(LevelDef& def, const std::vector<FirePotDef>& pots, LevelHook start = {});

}  // namespace game
