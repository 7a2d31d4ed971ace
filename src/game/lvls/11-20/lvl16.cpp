// Level 16: a powder keg burns down from the tap; the flower must be
// reached up the zigzag road before it blows.
#include "game/lvls/11-20/west.h"
#include "game/lvls/core/blasting_charge.h"
#include "game/lvls/core/deadline_timer.h"
#include "game/lvls/core/effect_loop.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

// The music volume before the tap: the keg turns the music down, and
// leaving the level gives it back.
struct MusicBefore {
    bool lowered = false;
    float volume = 1;
};

}  // namespace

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
        if (eng::Audio* audio = level.engine->audio.get()) {
            level.local<MusicBefore>() = {true, audio->volume(eng::Audio::kMusicChannel)};
            audio->setVolume(eng::Audio::kMusicChannel, 0.3f);
        }
    };
    addDeadlineTimer(def, keg);

    def.leaveCleanup.will.stopEffects = true;
    def.leaveCleanup.will.extra += [](LevelScene& level) {
        const MusicBefore& before = level.local<MusicBefore>();
        if (eng::Audio* audio = level.engine->audio.get(); audio && before.lowered)
            audio->setVolume(eng::Audio::kMusicChannel, before.volume);
    };
    return def;
}

}  // namespace game
