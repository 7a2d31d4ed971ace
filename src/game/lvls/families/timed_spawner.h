// A repeating timer that keeps making a level's hazards during play. The
// spawn function makes the hazard (of another family) and puts it on top of
// the level's group; the timer runs on through the win and the death, and the
// level cancels it by its handle when it is left.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

struct PeriodRange {
    int lo = 0, hi = 0;  // ms, closed range
};

struct TimedSpawnerDef {
    // Makes one hazard per call.
    LevelHook spawn;
    int count = 1;
    // A constant period, or a random one drawn once when the timer starts.
    float periodMs = 0;
    std::optional<PeriodRange> randomPeriod;
    // Game-wide timer name the handle is kept under ("spawnTimer",
    // "spawnTimer1" ...); "" = the caller keeps the returned id itself.
    std::string handle;
    // One call at once, before the timer starts (else the first hazard comes
    // one period later).
    bool firstAtStart = false;
};

// Starts the spawner now (a level's onStart). Returns the repeating timer.
eng::TimerId startTimedSpawner(LevelScene& level, const TimedSpawnerDef& def);

// The clean-up step that stops a spawner kept under a game-wide name.
void stopSpawnerOnLeave(LevelDef& def, const std::string& handle);

// Both in one: the spawner started at the tap (after any start hook the
// record already has) and stopped by its handle when the level is left.
void addTimedSpawner(LevelDef& def, const TimedSpawnerDef& spawner);

}  // namespace game
