// Level 16: a powder keg burns down from the tap; the flower must be
// reached up the zigzag road before it blows.
#include "game/lvls/11-20/west.h"
#include "game/lvls/families/blasting_charge.h"
#include "game/lvls/families/deadline_timer.h"
#include "game/lvls/families/effect_loop.h"
#include "game/lvls/core/level_scene.h"

namespace game {

LevelDef westLevel16() {
    LevelDef def = westPathLevel(16, "Level 16: Powder Keg Run", "e", {265, 450}, {278, 66});
    def.ownSounds = {kWickSound, kExplosionSound};

    DeadlineTimerDef keg{
        .sheet = {"Images/lvlImages/bar/West/kegSprite.png", 518, 786, 27},
        .sequence = {.name = "boom", .start = 1, .count = 25, .time = 29000},
        .position = {50, 200},
        .limitMs = 25520,
        .onExpiry = [](LevelScene& level) { playOnEffectChannel(level, kExplosionSound); },
    };
    keg.startExtras = [](LevelScene& level) {
        startEffectLoop(level, kWickSound);
        // Lowered for good: only the music operations that fade it back in
        // (leaving the win or lose screen, a boss's restart, the ending)
        // raise it again, so a HUD exit keeps it at 0.3.
        if (eng::Audio* audio = level.engine->audio.get()) audio->setVolume(eng::Audio::kMusicChannel, 0.3f);
    };
    addDeadlineTimer(def, keg);

    def.leaveCleanup.will.stopEffects = true;
    return def;
}

}  // namespace game
