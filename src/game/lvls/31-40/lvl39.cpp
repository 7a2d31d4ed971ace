// Level 39: five seconds after the start a spiked flyer sets off along the
// path behind the hero and chases it all the way to the flower.
#include "game/lvls/31-40/air.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/path_chaser.h"
#include "game/lvls/families/spike_flyer.h"

namespace game {

LevelDef airLevel39() {
    LevelDef def = airPathLevel(39, "Level 39: On You Tail", 'd', {65, 75}, {256, 375});
    def.pathPieces.front().position = eng::Vec2{160, 225};
    def.onBuild.belowGoal += [](LevelScene& level) { spikeFlyer(level, {39, 213}, "flyer"); };
    def.onStart += [](LevelScene& level) {
        FollowPathOptions o{.constantTime = 1400, .tag = "moveObject", .delay = 5000};
        followPath(*level.engine, level.object("flyer"),
                   {{50, 110}, {113, 54}, {252, 55}, {268, 181}, {165, 184}, {110, 237}, {214, 275}, {181, 332},
                    {60, 332}, {97, 426}, {240, 404}},
                   o);
    };
    // The chase stops where the flyer is when the flower is reached.
    def.onWin += [](LevelScene& level) { level.engine->tweens.cancelTag("moveObject"); };
    def.leaveCleanup.will.allTweens = false;
    def.leaveCleanup.did.allTweens = true;
    return def;
}

}  // namespace game
