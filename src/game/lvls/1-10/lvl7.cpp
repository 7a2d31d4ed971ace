// Level 7: the first scorpion, sitting in the middle of a fork of the trail.
#include "game/lvls/1-10/desert.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

LevelDef desertLevel7() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = desertPathLevel(7, "Level 7: An Obstacle", "a", {54, 75}, {253, 320});
    def.instructionHint =
        InstructionHint{"Images/lvlImages/bar/Desert/instruction5.png", {s.centerX - 70, s.centerY + 110}};
    def.pathPieces.front().position = eng::Vec2{s.centerX, s.centerY - 39};
    def.onBuild.belowGoal += [](LevelScene& level) {
        staticHazard(level, {.picture = kScorpion, .position = {220, 138}, .rotation = 40, .keepAs = "img"});
    };
    return def;
}

}  // namespace game
