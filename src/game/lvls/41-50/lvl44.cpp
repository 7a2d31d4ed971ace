// Level 44: the rock row across the cave has one way round, at its right
// end, over a trip point; behind the hero two of its rocks slide away down
// the cave.
#include "game/lvls/41-50/rocks.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rock_trap.h"

namespace game {

namespace {

// One touch lets both rocks go, each after its own delay.
FallingRockTrapDef trap() {
    return {"rockFall",
            {274, 227},
            20,
            {{"imgi", std::nullopt, 525, 90, 5000, 6000}, {"imgd", std::nullopt, 525, 63, 7000, 5000}}};
}

}  // namespace

LevelDef rocksLevel44() {
    LevelDef def = rocksPathLevel(44, "Level 44: Rock Slide", {39, 63}, {282, 400});
    def.overlayImage = "Images/lvlRand/Cave/b.png";
    def.overlayAlpha = 0.6f;
    def.onBuild.belowGoal += [](LevelScene& level) {
        caveRocks(level, {{"imga", 'a', {231, 189}},
                          {"imgb", 'b', {192, 355}},
                          {"imgd", 'd', {101, 216}},
                          {"imgf", 'f', {140, 17}},
                          {"imgg", 'g', {-37, 318}},
                          {"imgi", 'i', {160, 200}}});
    };
    addFallingRockTrap(def, trap());
    return def;
}

}  // namespace game
