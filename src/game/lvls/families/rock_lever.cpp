/*
 * Moves a named cave obstacle and the lever kept as "switch" with tweens of equal length, so that
 * both arrive together. dropRock ends there, while openBarrier hangs the way back on the end of
 * the lever's throw.
 */
#include "game/lvls/families/rock_lever.h"

#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

constexpr float kMoveMs = 2000, kOpenMs = 10000, kDropY = 700;

void slideTo(LevelScene& level, eng::DisplayObject* obj, eng::Vec2 to, float delay) {
    if (!obj) return;
    eng::TweenProps p{.x = to.x, .y = to.y};
    level.engine->tweens.to(obj, p, {.time = kMoveMs, .delay = delay});
}

}  // namespace

LeverSwitchDef caveLever(eng::Vec2 foot, float restAngle, eng::Vec2 baseOffset, float baseRotation) {
    LeverSwitchDef d{
        .foot = foot,
        .restAngle = restAngle,
        .baseOffset = baseOffset,
        .baseRotation = baseRotation,
        .baseBody = true,
    };
    return d;
}

void dropRock(LevelScene& level, const std::string& rock, float thrownAngle) {
    // A missing rock skips only its own tween; the lever is still turned and the sound still
    // played.
    if (eng::DisplayObject* r = level.object(rock)) {
        eng::TweenProps p;
        p.y = kDropY;
        level.engine->tweens.to(r, p, {.time = kMoveMs});
    }
    turnTo(level, level.object("switch"), thrownAngle, kMoveMs);
    playSwitchSound(level);
}

void openBarrier(LevelScene& level, const TimedBarrierDef& def) {
    slideTo(level, level.object(def.barrier), def.open, 0);
    // The callback holds its own copy of def because it runs after this call has returned. The way
    // back starts at 2000 + 10000 = 12000 ms and ends at 14000.
    turnTo(level, level.object("switch"), def.thrownAngle, kMoveMs, 0, level.guarded([&level, def] {
        slideTo(level, level.object(def.barrier), def.closed, kOpenMs);
        turnTo(level, level.object("switch"), def.restAngle, kMoveMs, kOpenMs);
        playSwitchSound(level);
    }));
}

}  // namespace game
