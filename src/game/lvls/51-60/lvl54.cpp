// Level 54: a spiked chain turns about its foot in the middle of the wood,
// winding one way and then further back the other, so its sweep creeps
// round; the trail arcs under the foot from the left edge to the right.
#include "game/lvls/51-60/woods.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

void buildChain(LevelScene& level) {
    StaticHazardDef chain{
        .picture = woodsArt("spikeChain.png"),
        .position = {157, 247},
        .anchor = {0.5f, 1},
        .keepAs = "displayImg",
    };
    staticHazard(level, chain);
}

void swingChain(LevelScene& level) {
    eng::DisplayObject* chain = level.object("displayImg");
    if (!chain) return;
    auto turn = [](float by, float ms) {
        TweenLeg l;
        l.to.rotation = by;
        l.relative = true;
        l.time = ms;
        l.easing = eng::Ease::InOutSine;
        return l;
    };
    tweenLoop(*level.engine, TweenLoopDef{chain, {turn(-872, 8000), turn(950, 12000)}, "", 0});
}

}  // namespace

LevelDef woodsLevel54() {
    LevelDef def = woodsPathLevel(54, "Level 54: Lightening Mace", "e", 0.08f, {20, 242}, {308, 228}, {160, 240});
    def.onBuild.aboveHero += buildChain;
    def.onStart += swingChain;
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
