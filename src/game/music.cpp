#include "game/music.h"

#include "game/myvars.h"

namespace game {

namespace {

constexpr int kChannel = eng::Audio::kMusicChannel;
constexpr float kStartFadeMs = 4000;
constexpr float kRiseMs = 3000;

eng::Audio* audio() {
    eng::Engine* e = myVars().engine;
    return e ? e->audio.get() : nullptr;
}

// Play a track on the music channel and keep its handle.
void playTrack(eng::Audio& a, int track, int loops) {
    MyVars& v = myVars();
    // A paused sound still holds the channel (the closing track paused by a
    // screen with music off): clear it so the new track is heard.
    if (a.state(kChannel) == eng::ChannelState::Paused) a.stop(kChannel);
    auto it = v.MusicArray.find(track);
    const eng::SoundId s = it == v.MusicArray.end() ? 0 : it->second;
    v.backgroundMusicChannel = a.play(s, {kChannel, loops, kStartFadeMs});
}

void stopChannel(eng::Audio& a) {
    const int ch = myVars().backgroundMusicChannel;
    if (ch != 0) a.stop(ch);
}

// Silence the channel, then let it rise to full volume.
void riseFromSilence(eng::Audio& a) {
    a.setVolume(kChannel, 0);
    a.fade(kChannel, kRiseMs, 1);
}

}  // namespace

void startMusic() {
    if (eng::Audio* a = audio()) playTrack(*a, myVars().musicArrayNum, -1);
}

void switchWorldMusic(int track) {
    MyVars& v = myVars();
    eng::Audio* a = audio();
    if (!a || !v.bgAudioOn || v.musicArrayNum == track) return;
    v.musicArrayNum = track;
    stopChannel(*a);
    startMusic();
}

void pauseMusic() {
    eng::Audio* a = audio();
    const int ch = myVars().backgroundMusicChannel;
    if (a && ch != 0) a->pause(ch);
}

void pauseMusicIfOff() {
    if (!myVars().bgAudioOn) pauseMusic();
}

void resumeMusic() {
    MyVars& v = myVars();
    eng::Audio* a = audio();
    if (!a || !v.bgAudioOn) return;
    if (v.backgroundMusicChannel != 0) a->resume(v.backgroundMusicChannel);
    riseFromSilence(*a);
}

void restartMusic() {
    eng::Audio* a = audio();
    if (!a || !myVars().bgAudioOn) return;
    stopChannel(*a);
    startMusic();
    riseFromSilence(*a);
}

void stopMusic() {
    eng::Audio* a = audio();
    const int ch = myVars().backgroundMusicChannel;
    if (!a || ch == 0) return;
    if (eng::SoundId s = a->playing(ch)) a->rewind(s);
    a->stop(ch);
}

void playClosingTrack() {
    eng::Audio* a = audio();
    if (!a) return;
    stopChannel(*a);
    playTrack(*a, kClosingTrack, 0);
    riseFromSilence(*a);
}

}  // namespace game
