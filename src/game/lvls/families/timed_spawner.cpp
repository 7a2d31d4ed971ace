/*
 * Runs a level's spawn hook on a repeating engine timer and ties that timer to the level's leave
 * clean-up. The two meet only through the handle name: the start stores the timer id under it, and
 * the clean-up record lists it.
 */
#include "game/lvls/families/timed_spawner.h"

#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"

namespace game {

eng::TimerId startTimedSpawner(LevelScene& level, const TimedSpawnerDef& def) {
    eng::Engine& e = *level.engine;
    // Holds copies of the hook and count, since the timer fires long after def may be gone.
    auto spawnAll = [&level, spawn = def.spawn, count = def.count] {
        for (int i = 0; i < count; ++i) spawn(level);
    };
    if (def.firstAtStart) spawnAll();
    // Drawn after the optional first spawn, so any random draws the hook makes come before this
    // one.
    const float period =
        def.randomPeriod ? float(e.random.range(def.randomPeriod->lo, def.randomPeriod->hi)) : def.periodMs;
    eng::TimerId id = e.timers.every(period, level.guarded(spawnAll));
    if (!def.handle.empty()) {
        LevelGlobals& g = levelGlobals();
        g.cancelTimer(e.timers, def.handle);  // never two spawners under one name
        g.timer(def.handle) = id;
    }
    return id;
}

void stopSpawnerOnLeave(LevelDef& def, const std::string& handle) {
    def.leaveCleanup.will.timers.push_back(handle);
}

void addTimedSpawner(LevelDef& def, const TimedSpawnerDef& spawner) {
    def.onStart += [spawner](LevelScene& level) { startTimedSpawner(level, spawner); };
    if (!spawner.handle.empty()) stopSpawnerOnLeave(def, spawner.handle);
}

}  // namespace game
