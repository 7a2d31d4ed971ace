// Level 49: three loose rocks, each let go at once by a trip point beside
// the floor; the one in the middle crashes down across the way back.
#include "game/lvls/41-50/rocks.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rock_trap.h"

namespace game {

namespace {

std::vector<FallingRockTrapDef> traps() {
    return {{"rockFallB", {77, 414}, 10, {{"imgb", 42, 372, 120, 0, 400}}},
            {"rockFallD", {200, 167}, 5, {{"imgd", 211, 156, std::nullopt, 0, 1200}}},
            {"rockFallA", {150, 370}, 10, {{"imga4", 94, 390, -78, 0, 2200}}}};
}

}  // namespace

LevelDef rocksLevel49() {
    LevelDef def = rocksPathLevel(49, "Level 49: Unstable Ground", {18, 48}, {22, 223});
    def.overlayImage = "Images/lvlRand/Cave/d.png";
    def.overlayAlpha = 0.8f;
    def.onBuild.belowGoal += [](LevelScene& level) {
        caveRocks(level, {{"imga", 'a', {94, 33}},
                          {"imga2", 'a', {87, 460}},
                          {"imga3", 'a', {243, 486}},
                          {"imga4", 'a', {93, 193}},
                          {"imgb", 'b', {21, 317}},
                          {"imgb2", 'b', {180, 253}},
                          {"imgc", 'c', {-18, 141}},
                          {"imgc2", 'c', {357, 193}},
                          {"imgd", 'd', {226, 106}}});
    };
    for (const FallingRockTrapDef& t : traps()) addFallingRockTrap(def, t);
    return def;
}

}  // namespace game
