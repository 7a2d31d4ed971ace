/*
 * Drops fireballs from above the screen, one for each tick of a spawner timer. dropFireball builds
 * a static hazard at a random x and gives it a downward tween, whose end removes the ball through
 * a handle. Leaving the level ends its tweens as well as the spawning.
 */
#include "game/lvls/families/fireball_rain.h"

#include "game/lvls/families/crossing_hazard.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {
constexpr const char* kFireball = "Images/lvlImages/bar/Fire/fireBall.png";
constexpr float kRadius = 15;
}  // namespace

void dropFireball(LevelScene& level, const FireballRainDef& def) {
    eng::Engine& e = *level.engine;
    StaticHazardDef ball{
        .sheet = eng::ImageSheet{kFireball, 23, 40, 3},
        .sequences = {eng::Sequence{"fly", 1, 3, 100, 0}},
        .playSprite = true,
        .position = {float(e.random.range(10, 300)), -40},
        .shape = HazardShape::Circle,
        .radius = kRadius,
    };
    if (def.randomScaleTenths) {
        // The range is in tenths: a draw of 15 gives a scale of 1.5 and a radius of 15 * 1.5 =
        // 22.5. The radius is set by hand along with the scale so that body and picture stay the
        // same size.
        const float scale = float(e.random.range(def.randomScaleTenths->lo, def.randomScaleTenths->hi)) / 10;
        ball.scale = {scale, scale};
        ball.radius = kRadius * scale;
    }
    eng::DisplayObject* obj = staticHazard(level, ball);
    const float fall = def.randomFall ? float(e.random.range(def.randomFall->lo, def.randomFall->hi)) : def.fallMs;
    eng::Handle<eng::DisplayObject> h(obj);
    // Only y is given, so x keeps its drawn value. The fall covers 640 units, which at the default
    // 8000 ms averages 80 units a second.
    eng::TweenProps to;
    to.y = 600;
    e.tweens.to(obj, to, {.time = fall, .tag = "killThis", .onComplete = [h] { removeSpawned(h); }});
}

void addFireballRain(LevelDef& def, const FireballRainDef& rain) {
    TimedSpawnerDef spawner{
        .spawn = [rain](LevelScene& level) { dropFireball(level, rain); },
        .periodMs = rain.periodMs,
    };
    spawner.handle = rain.handle;
    addTimedSpawner(def, spawner);
    def.leaveCleanup.will.allTweens = true;
}

}  // namespace game
