// Level 79: a wall of fire across the middle, two flame bars end to end with
// an opening between them that slides to and fro; the path crosses the wall
// at both ends of the opening's run.
#include "game/lvls/71-80/fire.h"
#include "game/lvls/families/fire_barrier.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

// The lethal core of a bar, 290 x 16, whatever the picture's scale.
const std::vector<eng::Vec2> kCore{{-145, -8}, {-145, 8}, {145, 8}, {145, -8}};

}  // namespace

LevelDef fireLevel79() {
    LevelDef def = firePathLevel(79, "Level 79: Fire Gates", {73, 343}, {243, 343});
    // Right after the background: the path is drawn over the bars.
    def.onBuild.belowPath += [](LevelScene& level) {
        const float y = level.layout().centerY;
        staticHazard(level, fireBarrier(FireBarrierDef{{68, y}, {1, 0.7f}, kCore, "leftFireBarrier"}));
        staticHazard(level, fireBarrier(FireBarrierDef{{428, y}, {1, 0.7f}, kCore, "rightFireBarrier"}));
    };
    def.onStart += [](LevelScene& level) {
        eng::DisplayObject* left = level.object("leftFireBarrier");
        eng::DisplayObject* right = level.object("rightFireBarrier");
        if (!left || !right) return;
        auto leg = [left](float leftX, float rightX) {
            TweenLeg l;
            l.to.x = rightX;
            l.time = 1600;
            l.easing = eng::Ease::InOutSine;
            l.companions = {LegCompanion{left, LegTargets{leftX, {}, {}}}};
            return l;
        };
        TweenLoopDef gates{.object = right, .legs = {leg(-114, 256), leg(68, 428)}};
        tweenLoop(*level.engine, gates);
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
