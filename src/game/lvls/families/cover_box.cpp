/*
 * Places the box as a static hazard kept under the name "box", the name by which dropBox later
 * finds it; without such an object the drop does nothing.
 */
#include "game/lvls/families/cover_box.h"

#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

eng::DisplayObject* coverBox(LevelScene& level, eng::Vec2 at) {
    return staticHazard(level, {.picture = kCoverBoxPicture, .position = at, .keepAs = "box"});
}

void dropBox(LevelScene& level) {
    eng::DisplayObject* box = level.object("box");
    if (!box) return;
    // Absolute targets, with x left unset so that the box falls straight down.
    eng::TweenProps p{.y = 600, .rotation = 35};
    eng::TweenOpts o;
    o.time = 2000;
    level.engine->tweens.to(box, p, o);
}

}  // namespace game
