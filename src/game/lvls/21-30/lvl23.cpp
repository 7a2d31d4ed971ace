// Level 23: from a small pad at the top left over three turning crosses in
// a zigzag down to the flower; the lower a cross stands, the faster it turns.
#include "game/lvls/21-30/industrial.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rotating_path_piece.h"
#include "game/lvls/families/start_pad.h"

namespace game {

namespace {

struct Cross {
    const char* name;
    eng::Vec2 pivot;
    float period;
};

constexpr Cross kCrosses[] = {
    {"displayImg", {115, 131}, 10000},
    {"displayImg2", {212, 230}, 8000},
    {"displayImg3", {113, 327}, 7000},
};

}  // namespace

LevelDef industrialLevel23() {
    LevelDef def = industrialPathLevel(23, "Level 23: Switch Board", {57, 59}, {104, 420}, {57, 59});
    def.pathPieces = {startPad(def.heroStart)};
    def.objectKillsOn = false;
    def.onBuild.belowGoal += [](LevelScene& level) {
        for (const Cross& c : kCrosses) {
            rotatingPathPiece(level, {.picture = industrialArt("medCross.png"), .pivot = c.pivot, .keepAs = c.name});
        }
    };
    def.onStart += [](LevelScene& level) {
        for (const Cross& c : kCrosses) startPieceSpin(level, level.object(c.name), 359, c.period);
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
