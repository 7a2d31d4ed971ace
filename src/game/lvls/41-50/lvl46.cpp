// Level 46: a loose rock blocks the floor on the way to the flower; the
// lever hidden in the top left corner drops it.
#include "game/lvls/41-50/rocks.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rock_lever.h"

namespace game {

namespace {

constexpr float kLeverThrown = -50;

// The lever's foot stands 3 points left of its base's centre.
LeverSwitchDef lever() { return caveLever({26, 62}, 50, {3, 0}); }

}  // namespace

LevelDef rocksLevel46() {
    LevelDef def = rocksPathLevel(46, "Level 46: Hidden", {12, 210}, {46, 418});
    def.pathPieces.front().position = eng::Vec2{160, 260};
    def.onBuild.belowGoal += [](LevelScene& level) {
        caveRocks(level, {{"imgf", 'f', {196, 450}},
                          {"imgf2", 'f', {35, 315}},
                          {"imgg", 'g', {336, 179}},
                          {"imgh", 'h', {323, 343}},
                          {"imgi", 'i', {64, 143}},
                          {"imgl", 'l', {214, 53}}});
        leverSwitch(level, lever());
    };
    def.contactBranches.push_back(leverBranch(lever(), [](LevelScene& level, const eng::CollisionEvent&) {
        dropRock(level, "imgf", kLeverThrown);
    }));
    return def;
}

}  // namespace game
