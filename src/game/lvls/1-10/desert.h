// The Desert world: levels 1 to 10 (the tutorial, the first path levels,
// the scorpions and the Sand King).
#pragma once

#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_def.h"

namespace game {

// Offer the ten levels to the game (and the core families they bring).
void registerDesertLevels();

// Each level's record, made once the screen's layout is known.
LevelDef desertLevel1();
LevelDef desertLevel2();
LevelDef desertLevel3();
LevelDef desertLevel4();
LevelDef desertLevel5();
LevelDef desertLevel6();
LevelDef desertLevel7();
LevelDef desertLevel8();
LevelDef desertLevel9();
LevelDef desertLevel10();

// What the ordinary Desert levels (2 to 9) share: their world's title card
// at 380 x 520 and an overlay texture of the world at alpha 0.18.
LevelDef desertPathLevel(int n, const char* title, const char* overlayLetter, eng::Vec2 heroStart,
                         eng::Vec2 flower);

// The plain trails (2 to 6): the path alone, nothing on it kills.
LevelDef desertTrail(int n, const char* title, const char* overlayLetter, eng::Vec2 heroStart, eng::Vec2 flower);

// The scorpion every hazard level of the world uses.
constexpr const char* kScorpion = "Images/lvlImages/bar/Desert/scorpion.png";


}  // namespace game
