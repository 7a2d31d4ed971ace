// Level 2: the first trail, over a picture that tells the player to keep to it.
#include "game/lvls/1-10/desert.h"

namespace game {

LevelDef desertLevel2() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = desertTrail(2, "Level 2: A Journey of a Thousand Miles", "b", {50, 240}, {290, 220});
    def.instructionHint = InstructionHint{"Images/lvlImages/bar/Desert/instruction4.png", {s.centerX, s.centerY}};
    return def;
}

}  // namespace game
