/*
 * Describes the flyer as a static hazard and translates its flight legs into the general tween
 * loop.
 */
#include "game/lvls/families/spike_flyer.h"

#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

eng::DisplayObject* spikeFlyer(LevelScene& level, eng::Vec2 position, const std::string& keepAs) {
    // The outline comes from the still picture and not from the two-frame sheet, so the beating
    // wings do not change the body.
    StaticHazardDef f{
        .sheet = eng::ImageSheet{"Images/lvlImages/bar/Air/spikeFlySprite.png", 55, 48, 2},
        .sequences = {eng::Sequence{"fly", 1, 2, 50, 0}},
        .playSprite = true,
        .position = position,
        .traceFrom = "Images/lvlImages/bar/Air/spikeFlyImg.png",
        .keepAs = keepAs,
    };
    return staticHazard(level, f);
}

void flyerLoop(LevelScene& level, eng::DisplayObject* flyer, const std::vector<FlyerLeg>& legs) {
    TweenLoopDef loop;
    loop.object = flyer;
    for (const FlyerLeg& l : legs) {
        TweenLeg leg;
        // The default range 1..0 is empty and picks the fixed x. A range such as 40..90 replaces
        // to.x with a random target, and 40..40 still counts as random but can only give 40.
        leg.to.x = l.randomXLo <= l.randomXHi ? LegTarget::randomIn(l.randomXLo, l.randomXHi) : LegTarget(l.to.x);
        leg.to.y = l.to.y;
        leg.time = l.time;
        leg.easing = l.easing;
        loop.legs.push_back(leg);
    }
    tweenLoop(*level.engine, loop);
}

}  // namespace game
