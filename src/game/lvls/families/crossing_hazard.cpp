/*
 * Draws a start, an end and a flight time, builds a static hazard at the start, and lets one tween
 * carry it across and remove it through a handle when it ends.
 */
#include "game/lvls/families/crossing_hazard.h"

#include "game/lvls/core/level_scene.h"

namespace game {

void traceOnce(LevelScene& level, const std::string& picture) {
    level.requireOutline(picture, 2, "hazard");
    // Its flights are drawn later in play: load the picture from this decode.
    level.engine->display.preload(picture);
}

eng::DisplayObject* launchCrossingHazard(LevelScene& level, const CrossingHazardDef& def) {
    eng::Engine& e = *level.engine;
    StaticHazardDef look = def.look;
    look.position.x = def.startX.draw(e.random);
    look.position.y = def.startY.draw(e.random);
    eng::DisplayObject* obj = staticHazard(level, look);

    // Braced initialisers are evaluated left to right, so x is drawn before y; changing the order
    // of the draws would change every flight that follows from the same random sequence.
    eng::TweenProps to{.x = def.endX.draw(e.random), .y = def.endY.draw(e.random), .rotation = def.rotation};
    const float time = def.randomTime ? float(e.random.range(def.randomTime->lo, def.randomTime->hi)) : def.timeMs;
    eng::Handle<eng::DisplayObject> h(obj);
    e.tweens.to(obj, to, {.time = time, .tag = def.tweenTag, .onComplete = [h] { removeSpawned(h); }});
    return obj;
}

void removeSpawned(const eng::Handle<eng::DisplayObject>& object) {
    if (eng::DisplayObject* o = object.get()) o->removeSelf();
}

}  // namespace game
