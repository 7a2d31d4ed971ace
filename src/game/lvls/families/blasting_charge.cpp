/*
 * Runs a dynamite charge from waiting to blast to removal. makeBlastingCharge builds it with its
 * body switched off; then either throwCharge or startFuseTimer sets the fuse, and both end in
 * explodeCharge, which switches the body on and schedules the removal. lightFuse adds only the
 * animation and the wick sound and starts no countdown. The fuse timer and the removal timer share
 * one handle in the level globals, which chargeCleanup lists together with the tween tag.
 */
#include "game/lvls/families/blasting_charge.h"

#include "game/lvls/families/effect_loop.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

constexpr const char* kFuseHandle = "anotherTimer";

}  // namespace

eng::ImageSheet dynamiteSheet() { return {kDynamiteSheet, 144, 143, 32}; }

eng::Sequence dynamiteBoom() { return {.name = "boom", .start = 1, .count = 32, .time = 5000}; }

eng::Sprite* makeBlastingCharge(LevelScene& level, eng::Vec2 position, const std::string& keepAs) {
    eng::Engine& e = *level.engine;
    eng::Sprite* charge = e.display.newSprite(level.group(), dynamiteSheet(), {dynamiteBoom()});
    charge->x = position.x;
    charge->y = position.y;
    charge->setSequence("boom");
    eng::BodyDef bd{.type = eng::BodyType::Static, .shape = eng::shape::Circle{kChargeBlastRadius}};
    e.physics.addBody(charge, bd);
    charge->myName = "object";
    if (charge->body) {
        charge->body->setSensor(true);
        // The circle takes no part in contacts until explodeCharge activates it, so the waiting
        // charge can be touched without effect.
        charge->body->setActive(false);
    }
    if (!keepAs.empty()) level.keep(keepAs, charge);
    return charge;
}

// The tween's end is the fuse's end, so stopping the tween also stops the blast. The handle covers
// a charge removed during its flight.
void throwCharge(LevelScene& level, eng::Sprite* charge, const eng::TweenProps& to, bool relative) {
    eng::Handle<eng::Sprite> h(charge);
    level.engine->tweens.to(charge, to,
                            {.time = kChargeFuseMs,
                             .delta = relative,
                             .tag = kChargeTweenTag,
                             .onComplete = level.guarded([&level, h] {
                                 if (h) explodeCharge(level, h.get());
                             })});
}

void startFuseTimer(LevelScene& level, eng::Sprite* charge) {
    eng::Handle<eng::Sprite> h(charge);
    LevelGlobals& g = levelGlobals();
    // One handle serves the level, so starting a second fuse cancels the first, or a removal still
    // pending there.
    g.cancelTimer(level.engine->timers, kFuseHandle);
    g.timer(kFuseHandle) = level.engine->timers.after(kChargeFuseMs, level.guarded([&level, h] {
        // Cleared before the blast, since explodeCharge stores its own timer in the same handle;
        // clearing afterwards would lose the removal timer.
        levelGlobals().timer(kFuseHandle) = 0;  // run out: the blast takes the handle over
        if (h) explodeCharge(level, h.get());
    }));
}

void lightFuse(LevelScene& level, eng::Sprite* charge) {
    charge->play();
    startEffectLoop(level, kWickSound);
}

// The charge must exist: it is used without a null check, and the callbacks here test their handle
// first. From the start of the fuse to the removal it is 3150 + 600 = 3750 ms.
void explodeCharge(LevelScene& level, eng::Sprite* charge) {
    eng::Timers& timers = level.engine->timers;
    if (charge->body) charge->body->setActive(true);
    playOnEffectChannel(level, kExplosionSound);
    eng::Handle<eng::Sprite> h(charge);
    levelGlobals().timer(kFuseHandle) = timers.after(kChargeBlastMs, level.guarded([h] {
        if (h) h->removeSelf();
    }));
}

CleanupStep chargeCleanup() {
    CleanupStep step{.timers = {kFuseHandle}, .tweenTags = {kChargeTweenTag}, .stopEffects = true};
    return step;
}

}  // namespace game
