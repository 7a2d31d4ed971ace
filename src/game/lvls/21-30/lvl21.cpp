// Level 21: a large cross turns slowly about the screen centre between the
// landing under the start and the one round the flower. Nothing kills here
// but leaving the steel.
#include "game/lvls/21-30/industrial.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rotating_path_piece.h"

namespace game {

LevelDef industrialLevel21() {
    LevelDef def = industrialPathLevel(21, "Level 21: Turn Around", {159, 75}, {158, 390}, {160, 225});
    def.objectKillsOn = false;
    def.onBuild.belowGoal += [](LevelScene& level) {
        RotatingPathPieceDef cross{
            .picture = industrialArt("lrgcross.png"),
            .pivot = {level.layout().centerX, level.layout().centerY},
            .keepAs = "displayImg",
        };
        rotatingPathPiece(level, cross);
    };
    def.onStart += [](LevelScene& level) { startPieceSpin(level, level.object("displayImg"), 359, 30000); };
    return def;
}

}  // namespace game
