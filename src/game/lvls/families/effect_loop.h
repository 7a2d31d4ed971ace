// A level's own sound looped on the effects channel (2) while a mechanism is
// live. The channel carries one sound at a time and is stopped, never a
// handle, to end the loop; a level that starts one stops the channel when it
// is left.
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

// Loop one of the level's own sounds on channel 2 for ever.
void startEffectLoop(LevelScene& level, const std::string& sound);
// Stop whatever channel 2 plays.
void stopEffects(LevelScene& level);
// Channel 2 freed first, then the sound once on it (an explosion after the wick).
void playOnEffectChannel(LevelScene& level, const std::string& sound);
// Play one of the level's own sounds once on any free channel.
void playOnce(LevelScene& level, const std::string& sound);

}  // namespace game
