/*
 * Launches hazards that fly from a randomly drawn start to a randomly drawn end and are removed on
 * arrival. traceOnce reports a picture without an outline and loads it ahead of the flights;
 * launchCrossingHazard builds the object with staticHazard, moves it by a tween and leaves its
 * removal to removeSpawned.
 */
#include "game/lvls/core/crossing_hazard.h"

#include "game/lvls/core/level_scene.h"

namespace game {

void traceOnce(LevelScene& level, const std::string& picture) {
    if (!level.engine->physics.trace(picture, 2))
        level.engine->console.print("no outline in " + picture);
    // Its flights are drawn later in play: load the picture from this decode.
    level.engine->display.preload(picture);
}

eng::DisplayObject* launchCrossingHazard(LevelScene& level, const CrossingHazardDef& def) {
    eng::Engine& e = *level.engine;
    StaticHazardDef look = def.look;
    look.position.x = def.startX.draw(e.random);
    look.position.y = def.startY.draw(e.random);
    eng::DisplayObject* obj = staticHazard(level, look);

    eng::TweenProps to;
    to.x = def.endX.draw(e.random);
    to.y = def.endY.draw(e.random);
    to.rotation = def.rotation;
    const float time = def.randomTime ? float(e.random.range(def.randomTime->lo, def.randomTime->hi)) : def.timeMs;
    // The completion holds a handle and not the raw pointer, so an object removed before its
    // flight ends is not touched again.
    eng::Handle<eng::DisplayObject> h(obj);
    e.tweens.to(obj, to, {.time = time, .tag = def.tweenTag, .onComplete = [h] { removeSpawned(h); }});
    return obj;
}

void removeSpawned(const eng::Handle<eng::DisplayObject>& object) {
    if (eng::DisplayObject* o = object.get()) o->removeSelf();
}

}  // namespace game
