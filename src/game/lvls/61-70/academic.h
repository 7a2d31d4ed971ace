// The Academic world: levels 61 to 70, puzzles whose solution drops the
// lethal box from over the flower, and the Quiz Master.
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

class LevelScene;

// Offer the world's levels to the game.
void registerAcademicLevels();

LevelDef academicLevel61();
LevelDef academicLevel62();
LevelDef academicLevel63();
LevelDef academicLevel64();
LevelDef academicLevel65();
LevelDef academicLevel66();
LevelDef academicLevel67();
LevelDef academicLevel68();
LevelDef academicLevel69();
LevelDef academicLevel70();

// What the world's puzzle levels share: no overlay, a death that leaves
// gameOn alone, the path picture at `pathAt` drawn at `pathAlpha`.
LevelDef academicPuzzleLevel(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower,
                             eng::Vec2 pathAt, float pathAlpha);

// A level played freely inside the screen edges: no path rule, and the
// path picture only a picture (its traced body kept where asked, counting
// for nothing).
void freePlay(LevelDef& def, bool keepPathBody = false);

// The puzzle's picture from the world's folder, without a body.
eng::DisplayObject* puzzlePicture(LevelScene& level, const char* file, Size2 size, eng::Vec2 at);

// The world's art folder.
constexpr const char* kAcademicArt = "Images/lvlImages/bar/Academic/";
std::string academicArt(const char* file);

}  // namespace game
