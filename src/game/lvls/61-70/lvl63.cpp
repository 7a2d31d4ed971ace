// Level 63: three rows of picture tiles, each stepped back and forth by a
// pair of knobs; the right three pictures drop the box from the flower in
// the corner. Played freely inside the screen edges.
#include <array>
#include <map>
#include <string>

#include "game/lvls/61-70/academic.h"
#include "game/lvls/families/cover_box.h"
#include "game/lvls/families/knob_control.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

constexpr float kTileSize = 72;
constexpr std::array<eng::Vec2, 3> kTiles = {{{152, 116}, {152, 261}, {152, 405}}};
constexpr std::array<int, 3> kGoal = {2, 5, 7};

struct TileKnob {
    KnobDef knob;
    int row;  // 0 to 2
    int dir;  // -1 back, +1 on
};

const std::array<TileKnob, 6>& tileKnobs() {
    static const std::array<TileKnob, 6> k = {{
        {{{90, 119}, "knob1", "knob1"}, 0, -1},
        {{{211, 119}, "knob2", "knob2"}, 0, +1},
        {{{90, 266}, "knob3", "knob1"}, 1, -1},
        {{{211, 266}, "knob4", "knob2"}, 1, +1},
        {{{90, 412}, "knob5", "knob1"}, 2, -1},
        {{{211, 412}, "knob6", "knob2"}, 2, +1},
    }};
    return k;
}

struct Tiles {
    std::array<int, 3> row{1, 1, 1};      // entry of each row's list shown
    std::map<std::string, bool> turning;  // a knob is idle while its turn lasts
};

// Entry 1 of every row is the blank; entry i + 1 is the row's picture i.
std::string tilePicture(int row, int entry) {
    if (entry == 1) return academicArt("blank.png");
    return academicArt(("p" + std::to_string(row + 1) + "-" + std::to_string(entry - 1) + ".png").c_str());
}

std::string tileName(int row) { return "tile" + std::to_string(row + 1); }

// The row's tile, made anew on top of the level's group.
void showTile(LevelScene& level, int row) {
    eng::DisplayObject* tile = level.engine->display.newImage(
        level.group(), tilePicture(row, level.local<Tiles>().row[row]), kTileSize, kTileSize);
    tile->x = kTiles[row].x;
    tile->y = kTiles[row].y;
    level.keep(tileName(row), tile);
}

void redrawTile(LevelScene& level, int row) {
    if (eng::DisplayObject* old = level.object(tileName(row))) old->removeSelf();
    // On top of the whole group: from now on it is drawn over the hero.
    showTile(level, row);
}

void knobTurnDone(LevelScene& level, const std::string& knob) {
    Tiles& t = level.local<Tiles>();
    t.turning[knob] = false;
    if (t.row == kGoal) dropBox(level);
}

void stepTile(LevelScene& level, const TileKnob& k) {
    Tiles& t = level.local<Tiles>();
    int& entry = t.row[k.row];
    if (t.turning[k.knob.keepAs]) return;
    if (k.dir < 0 ? entry <= 2 : entry >= 8) return;
    entry += k.dir;
    redrawTile(level, k.row);
    t.turning[k.knob.keepAs] = true;
    const std::string name = k.knob.keepAs;
    // Every knob of the board turns the same way, whichever way it steps.
    turnKnob(level, level.object(name), +1, level.guarded([&level, name] { knobTurnDone(level, name); }));
}

}  // namespace

LevelDef academicLevel63() {
    LevelDef def = academicPuzzleLevel(63, "Level 63: Quirky Quandry", {260, 120}, {15, 406}, {160, 240}, 0.2f);
    freePlay(def, /*keepPathBody=*/true);
    def.onBuild.belowGoal += [](LevelScene& level) {
        coverBox(level, {15, 426});
        puzzlePicture(level, "lvl32Puz.png", {320, 400}, {160, 190});
        for (const TileKnob& k : tileKnobs()) knobControl(level, k.knob);
        for (int row = 0; row < 3; ++row) showTile(level, row);
    };
    for (const TileKnob& k : tileKnobs())
        def.contactBranches.push_back(
            knobBranch(k.knob, [&k](LevelScene& level, const eng::CollisionEvent&) { stepTile(level, k); }));
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
