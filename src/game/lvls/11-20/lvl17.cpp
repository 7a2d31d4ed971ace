// Level 17: wagon wheels drop in at the top left and roll down two barbed
// ramps, across the road; one at the tap, then one every 18 s.
#include "game/lvls/11-20/west.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rolling_hazard.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/timed_spawner.h"

namespace game {

namespace {

RollingHazardDef wagonWheel() {
    // The radius must stay half the picture's side (54 / 2 = 27) for the rolling body to fit what
    // is drawn. Starting at y -31, the wheel's lower rim is at -31 + 27 = -4, just above zero.
    RollingHazardDef w{
        .picture = "Images/lvlImages/bar/West/wagonWheel.png",
        .size = {54, 54},
        .start = {24, -31},
        .radius = 27,
        .density = 2.5f,
    };
    w.friction = 5;
    w.bounce = 0.1f;
    w.torque = 90;
    w.gravityScale = 4;
    return w;
}

}  // namespace

LevelDef westLevel17() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = westPathLevel(17, "Level 17: Wagon Wheels", "f", {28, 360}, {86, 75});
    // Copies the metrics, since this callback is stored in the def and runs after westLevel17 has
    // returned.
    def.onBuild.belowGoal += [s](LevelScene& level) {
        StaticHazardDef barrier{
            .picture = "Images/lvlImages/bar/West/lvl33Platform.png",
            .position = {s.centerX + 20, s.centerY + 20},
            .keepAs = "barrier1",
        };
        staticHazard(level, barrier);
        // The same def is reused for the second ramp, which needs its own keepAs to be kept apart
        // from barrier1.
        barrier.picture = "Images/lvlImages/bar/West/lvl33Platform2.png";
        barrier.position = {s.centerX, s.centerY};
        barrier.keepAs = "barrier2";
        staticHazard(level, barrier);
    };
    def.onStart += [](LevelScene& level) {
        TimedSpawnerDef wheels{.spawn = [](LevelScene& l) { rollingHazard(l, wagonWheel()); }, .periodMs = 18000};
        wheels.handle = "spawnTimer";
        wheels.firstAtStart = true;
        startTimedSpawner(level, wheels);
    };
    // Must name the handle set in onStart, or the spawner begun there would not be the one
    // stopped.
    stopSpawnerOnLeave(def, "spawnTimer");
    return def;
}

}  // namespace game
