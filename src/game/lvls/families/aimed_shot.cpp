/*
 * Fires one projectile from a random origin towards the hero's position at that moment. A tween
 * moves it and its end removes it; the aim point is worked out once, so the shot does not follow a
 * hero who moves on.
 */
#include "game/lvls/families/aimed_shot.h"

#include "game/lvls/core/distance.h"
#include "game/lvls/families/effect_loop.h"
#include "game/lvls/core/level_scene.h"

namespace game {

eng::DisplayObject* fireAimedShot(LevelScene& level, const AimedShotDef& def) {
    eng::Engine& e = *level.engine;
    eng::DisplayObject* hero = level.hero();
    // Checked before anything is created or drawn at random, so a refused shot leaves no trace.
    if (def.origins.empty() || !hero) return nullptr;
    const std::string* sound =
        def.sounds.empty() ? nullptr : &def.sounds[size_t(e.random.range(1, int(def.sounds.size())) - 1)];

    eng::Circle* shot = e.display.newCircle(level.group(), 0, 0, def.radius);
    shot->setFillColor(def.fill.r, def.fill.g, def.fill.b, def.fill.a);
    shot->myName = def.tag;
    const eng::Vec2 from = def.origins[size_t(e.random.range(1, int(def.origins.size())) - 1)];
    shot->x = from.x;
    shot->y = from.y;
    // The y offset is drawn before x; swapping the two lines would change which random number goes
    // to which axis.
    const float gotoY = hero->y + float(e.random.range(def.offsetY.lo, def.offsetY.hi));
    const float gotoX = hero->x + float(e.random.range(def.offsetX.lo, def.offsetX.hi));

    // Needs the shot already at its origin. The distance is to the hero's centre, not the offset
    // aim point: 300 points at speed 150 take 2000 ms, whatever the offset.
    const float flightMs = distanceBetween(*hero, *shot) / def.speed * 1000;
    // The callback holds a handle rather than the raw pointer, because the shot may be gone before
    // the tween ends.
    eng::Handle<eng::DisplayObject> h(shot);
    e.tweens.to(shot, {.x = gotoX, .y = gotoY},
                {.time = flightMs, .tag = def.tweenTag, .onComplete = [h] { removeSpawned(h); }});
    if (sound) playOnEffectChannel(level, *sound);

    eng::BodyDef bd;
    bd.type = eng::BodyType::Dynamic;
    e.physics.addBody(shot, bd);
    return shot;
}

}  // namespace game
