// Level 65: fifteen lamps in three rows of five; light exactly the right
// seven and the box drops from the flower. Played freely inside the screen.
#include "game/lvls/61-70/academic.h"
#include "game/lvls/families/cover_box.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/light_grid.h"

namespace game {

namespace {

LightGridDef lamps() {
    LightGridDef def;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c) def.lamps.push_back({60.f * c - 20, 116.f * r});
    def.pattern = {1, 3, 5, 7, 8, 9, 13};
    def.unlitPictures = true;
    return def;
}

}  // namespace

LevelDef academicLevel65() {
    LevelDef def = academicPuzzleLevel(65, "Level 65: Toilsome Test", {159, 67}, {159, 415}, {160, 240}, 0.2f);
    freePlay(def);
    def.onBuild.belowGoal += [](LevelScene& level) {
        lightGrid(level, lamps());
        coverBox(level, {159, 435});
    };
    def.contactBranches = {lampToggle(lamps())};
    return def;
}

}  // namespace game
