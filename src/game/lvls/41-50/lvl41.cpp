// Level 41: the first cave. Nothing but the dark and five rocks.
#include "game/lvls/41-50/rocks.h"
#include "game/lvls/core/level_scene.h"

namespace game {

LevelDef rocksLevel41() {
    LevelDef def = rocksPathLevel(41, "Level 41: Darkness Awaits", {49, 93}, {249, 394});
    // Assigned after rocksPathLevel returns, so these values replace whatever it chose; levels 42
    // and 43 keep its overlay.
    def.overlayImage = "Images/lvlRand/Cave/a.png";
    def.overlayAlpha = 0.8f;
    // Leaves the optional empty, which is not the same as an oversize of zero.
    def.dimCopyOversize.reset();
    def.leaveCleanup.will.allTweens = false;
    def.onBuild.belowGoal += [](LevelScene& level) {
        caveRocks(level, {{"imga", 'a', {271, 92}},
                          {"imgb", 'b', {153, 162}},
                          {"imgc", 'c', {34, 261}},
                          {"imgd", 'd', {196, 263}},
                          {"imge", 'e', {123, -4}}});
    };
    return def;
}

}  // namespace game
