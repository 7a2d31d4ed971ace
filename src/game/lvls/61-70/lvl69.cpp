// Level 69: sixteen lamps in four blocks of two by two down the right side;
// the hero in a block's middle flips all four at once. Light exactly the
// right nine and the box drops from the flower on the left.
#include "game/lvls/61-70/academic.h"
#include "game/lvls/families/cover_box.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/light_grid.h"

namespace game {

namespace {

LightGridDef lamps() {
    LightGridDef def;
    for (float blockY : {17.f, 123.f, 238.f, 357.f})
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c) def.lamps.push_back({35.f * c + 198, 35.f * r + blockY});
    def.pattern = {1, 4, 7, 8, 9, 10, 11, 13, 16};
    return def;
}

}  // namespace

LevelDef academicLevel69() {
    LevelDef def = academicPuzzleLevel(69, "Level 69: Bewildering Buttons", {159, 67}, {42, 330}, {160, 240}, 0.3f);
    freePlay(def);
    def.onBuild.belowPath += [](LevelScene& level) {
        level.keep("puzzle", puzzlePicture(level, "p69.png", {320, 480}, {160, 240}));
    };
    def.onBuild.belowGoal += [](LevelScene& level) {
        lightGrid(level, lamps());
        coverBox(level, {44, 348});
    };
    def.contactBranches = {lampToggle(lamps())};
    return def;
}

}  // namespace game
