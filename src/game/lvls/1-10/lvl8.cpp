// Level 8: over the camel's two humps, with a scorpion under the dip.
#include "game/lvls/1-10/desert.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

LevelDef desertLevel8() {
    LevelDef def = desertPathLevel(8, "Level 8: The Camel", "b", {59, 109}, {251, 355});
    def.onBuild.belowGoal += [](LevelScene& level) {
        staticHazard(level, {.picture = kScorpion, .position = {161, 253}, .rotation = -41, .keepAs = "img"});
    };
    return def;
}

}  // namespace game
