// Level 43: a rock sits on the flower; the lever at the top right, up a
// long way round, drops it out of the cave.
#include "game/lvls/41-50/rocks.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rock_lever.h"

namespace game {

namespace {

constexpr float kLeverThrown = 56;

LeverSwitchDef lever() { return caveLever({244, 99}, -56, {}, 6); }

}  // namespace

LevelDef rocksLevel43() {
    LevelDef def = rocksPathLevel(43, "Level 43: Choices", {114, 419}, {280, 401});
    def.onBuild.belowGoal += [](LevelScene& level) {
        caveRocks(level, {{"imga", 'a', {29, 58}, 90},
                          {"imga2", 'a', {175, 366}},
                          {"imgb", 'b', {283, 395}},
                          {"imgc", 'c', {2, 189}},
                          {"imgd", 'd', {106, 90}},
                          {"imge", 'e', {193, 181}},
                          {"imgi", 'i', {12, 387}}});
        leverSwitch(level, lever());
    };
    def.contactBranches.push_back(leverBranch(lever(), [](LevelScene& level, const eng::CollisionEvent&) {
        dropRock(level, "imgb", kLeverThrown);
    }));
    return def;
}

}  // namespace game
