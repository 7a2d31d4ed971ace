// The West world: levels 11 to 20 (cacti, the turning star, the swinging
// track, bottles, dynamite, the powder keg, wagon wheels, gunfire and the
// Gunslinger).
#pragma once

#include <array>

#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_def.h"

namespace game {

// Offer the world's levels to the game.
void registerWestLevels();

// Each level's record, made once the screen's layout is known.
LevelDef westLevel11();
LevelDef westLevel12();
LevelDef westLevel13();
LevelDef westLevel14();
LevelDef westLevel15();
LevelDef westLevel16();
LevelDef westLevel17();
LevelDef westLevel18();
LevelDef westLevel19();
LevelDef westLevel20();

// What the ordinary West levels share: the world's title card and one of
// the world's overlay textures (by its letter) at alpha 0.18.
LevelDef westPathLevel(int n, const char* title, const char* overlayLetter, eng::Vec2 heroStart,
                       eng::Vec2 flower);

// The world's props.
constexpr const char* kWestArt = "Images/lvlImages/bar/West/";
constexpr const char* kCactus1 = "Images/lvlImages/bar/West/cactus1.png";
constexpr const char* kCactus2 = "Images/lvlImages/bar/West/cactus2.png";
constexpr const char* kCactus3 = "Images/lvlImages/bar/West/cactus3.png";

// The three lethal cacti (cactus1, cactus2, cactus3 kept as img, img2,
// img3), in that order.
void westCacti(LevelScene& level, const std::array<eng::Vec2, 3>& at);


}  // namespace game
