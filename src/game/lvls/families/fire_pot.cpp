/*
 * Runs pots that idle on a pilot flicker and blaze from time to time, a cycle shared by a timer
 * and a sprite event. igniteFirePot switches the body on, plays the flame and arms its own next
 * call; the listener switches the body off and goes back to the pilot when the flame ends. Both
 * look the pot up by its kept name, so it must be built first. The listener must be in place
 * before the first firing, or nothing would switch the body off again.
 */
#include "game/lvls/families/fire_pot.h"

#include "game/lvls/families/deadline_timer.h"
#include "game/lvls/families/effect_loop.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

namespace {

constexpr const char* kPotSheet = "Images/lvlImages/bar/Fire/firePotFull.png";
constexpr const char* kFlameSound = "snd/FX/flame.ogg";

eng::Sprite* potOf(LevelScene& level, const FirePotDef& def) {
    return level.objectAs<eng::Sprite>(def.keepAs);
}

}  // namespace

eng::Sprite* buildFirePot(LevelScene& level, const FirePotDef& def) {
    StaticHazardDef pot{
        .sheet = eng::ImageSheet{kPotSheet, 73, 257, 20},
        .sequences = {eng::Sequence{"pilot", 1, 4, 200, 0}, eng::Sequence{"flame", 4, 16, 1200, 1}},
        .playSprite = true,
        .position = def.position,
        .shape = HazardShape::Box,
        .sensor = true,
        .active = false,
        .keepAs = def.keepAs,
    };
    return static_cast<eng::Sprite*>(staticHazard(level, pot));
}

void listenFirePot(LevelScene& level, const FirePotDef& def) {
    eng::Sprite* pot = potOf(level, def);
    if (!pot) return;
    pot->onSpriteEvent = [pot](const eng::SpriteEvent& ev) {
        // An active body marks a pot that is blazing, so an end event that arrives while the pot
        // idles is ignored.
        if (ev.phase != eng::SpritePhase::Ended || !pot->body || !pot->body->isActive()) return;
        pot->setSequence("pilot");
        pot->body->setActive(false);
        pot->play();
    };
}

void igniteFirePot(LevelScene& level, const FirePotDef& def) {
    eng::Sprite* pot = potOf(level, def);
    if (!pot) return;
    eng::Engine& e = *level.engine;
    LevelGlobals& g = levelGlobals();
    // From the first firing on, the pot arms itself; a start timer still pending would begin a
    // second chain of firings beside this one.
    if (!def.startHandle.empty()) g.cancelTimer(e.timers, def.startHandle);
    if (pot->body) pot->body->setActive(true);
    pot->setSequence("flame");
    pot->play();
    playOnce(level, kFlameSound);
    // Equal bounds skip the draw, so a pot with the default 4000 to 4000 does not advance the
    // random sequence.
    const float delay = float(def.delayLo == def.delayHi ? def.delayLo : e.random.range(def.delayLo, def.delayHi));
    // The new id replaces whatever the handle held, so each pot of a level needs a handle of its
    // own for its timer to be ended on leaving.
    g.timer(def.handle) = e.timers.after(delay, level.guarded([&level, def] { igniteFirePot(level, def); }));
}

void addFirePots(LevelDef& def, const std::vector<FirePotDef>& pots, LevelHook start) {
    def.ownSounds.push_back(kFlameSound);
    // The hooks keep their own copy of the pots: the caller's list may be gone by play.
    def.onBuild.belowGoal += [pots](LevelScene& level) {
        for (const FirePotDef& pot : pots) buildFirePot(level, pot);
    };
    def.onStart += [pots, start = std::move(start)](LevelScene& level) {
        for (const FirePotDef& pot : pots) listenFirePot(level, pot);
        // A given start hook takes over the first firings entirely, so a level can stagger its
        // pots; the listeners are already set when it runs.
        if (start) {
            start(level);
            return;
        }
        for (const FirePotDef& pot : pots) igniteFirePot(level, pot);
    };
    for (const FirePotDef& pot : pots) {
        // Both handles are listed because the level may be left while the start timer is still
        // waiting.
        def.leaveCleanup.will.timers.push_back(pot.handle);
        if (!pot.startHandle.empty()) def.leaveCleanup.will.timers.push_back(pot.startHandle);
    }
}

}  // namespace game
