// Level 48: a barrier seals the way to the flower; the lever slides it
// aside for ten seconds at a time.
#include "game/lvls/41-50/rocks.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rock_lever.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

namespace {

// One definition serves both leverSwitch and leverBranch below, so the lever that is built and the
// contact that answers it cannot drift apart.
LeverSwitchDef lever() { return caveLever({37, 194}, 50); }

// The first point is the closed place, where the bar is built; the second lies 100 points to the
// left of it and 77 lower.
TimedBarrierDef barrier() { return {"barrierImg", {31, 488}, {-69, 565}, 50, -50}; }

}  // namespace

LevelDef rocksLevel48() {
    LevelDef def = rocksPathLevel(48, "Level 48: Secret Opening", {34, 39}, {257, 440});
    def.onBuild.belowGoal += [](LevelScene& level) {
        StaticHazardDef bar;
        bar.picture = "Images/lvlImages/bar/Desert/barrier.png";
        // Place and name are read from barrier(), the same record openBarrier gets, so a change
        // there reaches both the building and the opening.
        bar.position = barrier().closed;
        bar.rotation = -40;
        bar.keepAs = barrier().barrier;
        staticHazard(level, bar);
        caveRocks(level, {{"imgb", 'b', {144, -1}},
                          {"imgc", 'c', {15, 477}},
                          {"imgd", 'd', {305, 40}},
                          {"imge", 'e', {156, 347}},
                          {"imgf", 'f', {0, 286}},
                          {"imgh", 'h', {328, 319}},
                          {"imgi", 'i', {222, 139}},
                          {"imgl", 'l', {12, 121}}});
        leverSwitch(level, lever());
    };
    def.contactBranches.push_back(leverBranch(lever(), [](LevelScene& level, const eng::CollisionEvent&) {
        openBarrier(level, barrier());
    }));
    return def;
}

}  // namespace game
