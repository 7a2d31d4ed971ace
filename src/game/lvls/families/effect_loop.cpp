/*
 * Plays, loops and stops a level's own sounds through the engine's audio, and does nothing when
 * the engine has none.
 */
#include "game/lvls/families/effect_loop.h"

#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

void playOn(LevelScene& level, const std::string& sound, int channel, int loops) {
    eng::Audio* audio = level.engine->audio.get();
    if (!audio) return;
    // The effects channel is emptied first so that the new sound replaces the old one; a sound
    // sent to channel 0 leaves the others playing.
    if (channel == eng::Audio::kEffectChannel) audio->stop(channel);
    audio->play(level.sound(sound), {.channel = channel, .loops = loops});
}

}  // namespace

void startEffectLoop(LevelScene& level, const std::string& sound) {
    // A loop count of -1 repeats until the channel is stopped, while the 0 passed by the other
    // callers plays the sound a single time.
    playOn(level, sound, eng::Audio::kEffectChannel, -1);
}

void stopEffects(LevelScene& level) {
    if (eng::Audio* audio = level.engine->audio.get()) audio->stop(eng::Audio::kEffectChannel);
}

void playOnEffectChannel(LevelScene& level, const std::string& sound) {
    playOn(level, sound, eng::Audio::kEffectChannel, 0);
}

void playOnce(LevelScene& level, const std::string& sound) { playOn(level, sound, 0, 0); }

}  // namespace game
