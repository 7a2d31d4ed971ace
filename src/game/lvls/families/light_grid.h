// Lamps the hero switches on and off by rolling onto them. When exactly the
// level's pattern is lit, the box over the flower drops (again each time the
// pattern comes back).
#pragma once

#include <vector>

#include "game/lvls/core/level_def.h"

namespace game {

constexpr const char* kLampOnPicture = "Images/lvlImages/bar/Academic/lightOn.png";
constexpr const char* kLampOffPicture = "Images/lvlImages/bar/Academic/lightOff.png";

struct LightGridDef {
    std::vector<eng::Vec2> lamps;  // lamp k (from 1) at lamps[k - 1]
    std::vector<int> pattern;      // the lamps lit in the solution
    bool unlitPictures = false;    // draw an unlit lamp under each lamp
};

// Builds the lamps, all unlit, on top of the level's group.
void lightGrid(LevelScene& level, const LightGridDef& def);

// The lamps' branch of the hero's dispatch: each begun contact flips its
// lamp, then the pattern is tested.
ContactBranch lampToggle(const LightGridDef& def);

// Whether the lamps lit are exactly the pattern.
bool lightPatternHolds(LevelScene& level, const std::vector<int>& pattern);

}  // namespace game
