// Level 42: a dip off the floor hides a trip point; a few seconds after the
// hero touches it a boulder rolls down into the dip.
#include "game/lvls/41-50/rocks.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rock_trap.h"

namespace game {

namespace {

FallingRockTrapDef trap() { return {"rockFall", {94, 297}, 10, {{"imga", 110, 299, 200, 4000, 2000}}}; }

}  // namespace

LevelDef rocksLevel42() {
    LevelDef def = rocksPathLevel(42, "Level 42: Deep", {47, 134}, {249, 394});
    def.onBuild.belowGoal += [](LevelScene& level) {
        caveRocks(level, {{"imga", 'a', {44, 204}},
                          {"imga2", 'a', {210, 133}, -84},
                          {"imga3", 'a', {282, 244}, -84},
                          {"imge", 'e', {97, 35}},
                          {"imgi", 'i', {118, 328}},
                          {"imgk", 'k', {58, 372}}});
    };
    addFallingRockTrap(def, trap());
    return def;
}

}  // namespace game
