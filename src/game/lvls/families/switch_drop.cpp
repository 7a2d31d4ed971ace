/*
 * Pairs a lever with a hazard that falls when the lever is touched. The same SwitchDropDef must
 * serve the build and the branch, since switchDrop finds both objects by the names they were built
 * under.
 */
#include "game/lvls/families/switch_drop.h"

#include "game/lvls/core/level_scene.h"

namespace game {

void switchDropProps(LevelScene& level, const SwitchDropDef& def) {
    leverSwitch(level, def.lever);
    staticHazard(level, def.prop);
}

void switchDrop(LevelScene& level, const SwitchDropDef& def) {
    // A missing prop skips only the fall; the lever is still thrown and the sound played.
    if (eng::DisplayObject* prop = level.object(def.prop.keepAs)) {
        eng::TweenProps p;
        p.y = def.dropToY;
        // InSine starts slowly and gathers speed, which makes the move look like a fall.
        eng::TweenOpts o{.time = def.dropMs, .easing = eng::Ease::InSine};
        level.engine->tweens.to(prop, p, o);
    }
    turnTo(level, level.object(def.lever.keepAs), def.throwTo, def.throwMs);
    playSwitchSound(level);
}

ContactBranch switchDropBranch(const SwitchDropDef& def) {
    // The branch keeps its own copy of def for contacts that come after this call.
    return leverBranch(def.lever, [def](LevelScene& level, const eng::CollisionEvent&) { switchDrop(level, def); });
}

// keepAs must not be null, as it initialises a std::string; "" leaves the ball unnamed.
StaticHazardDef spikeBall(eng::Vec2 at, float rotation, const char* keepAs) {
    StaticHazardDef b{
        .picture = "Images/lvlImages/bar/Air/smlSpikeBall.png",
        .position = at,
        .rotation = rotation,
        .keepAs = keepAs,
    };
    return b;
}

}  // namespace game
