/*
 * Plays streamed music on one channel and fully decoded sounds on the others through SDL_mixer, or
 * keeps the same channel records in silence when the mixer is not open. Loading turns a path into
 * an id, play() puts an id on a channel, and later calls name that channel. step() has to be
 * called regularly with the game clock: it moves the volume ramps and frees channels whose sound
 * ran out. The mixer's thread only raises finish flags; everything else is changed by the calls
 * themselves.
 */
#include "audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <utility>

namespace eng {

namespace {

// Set from the mixer's audio thread; read and cleared on the game thread.
std::atomic<bool> gMusicEnded{false};
std::array<std::atomic<bool>, Audio::kChannels> gChannelEnded{};
// One Audio at a time may own the mixer (it is a process-wide device).
bool gMixerTaken = false;

// The hooks only raise a flag, because SDL_mixer forbids calling its functions from a callback.
// step() acts on the flag later.
void SDLCALL onMusicFinished() { gMusicEnded = true; }
void SDLCALL onChannelFinished(int ch) {
    if (ch >= 0 && ch < Audio::kChannels) gChannelEnded[ch] = true;
}

// With the mixer open exactly one of `music` and `chunk` is set; in silence both stay null. The
// pointers are plain, and ~Audio frees them.
struct Sample {
    bool stream = false;
    std::string path;
    Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;
};

// A volume ramp on the game clock.
struct Ramp {
    bool active = false;
    float from = 0, to = 0;
    double start = 0, ms = 0;
    // A ramp from 1 to 0.2 over 400 ms gives 0.8 after 100 ms. The end returns `to` itself, free
    // of rounding, and a ramp of no length is at its end at once.
    float at(double now) const {
        double p = ms > 0 ? (now - start) / ms : 1.0;
        p = std::clamp(p, 0.0, 1.0);
        return p >= 1 ? to : static_cast<float>(from + (to - from) * p);
    }
};

// What is heard is `volume` times `envelope`. Idle goes with sound 0.
struct Channel {
    SoundId sound = 0;
    ChannelState state = ChannelState::Idle;
    float volume = 1;      // the channel's own, outlives what it plays
    float envelope = 1;    // the current play's fade-in
    Ramp fade;             // drives `volume`
    Ramp fadeIn;           // drives `envelope`
};

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside are clamped first.
int mixLevel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct Audio::Impl {
    bool open = false;  // the real mixer is running
    std::string root = ".";
    std::map<SoundId, Sample> samples;
    // The key holds the stream flag as well, so one file can be loaded both ways under two ids.
    std::map<std::pair<bool, std::string>, SoundId> byPath;
    // Ids start at 1, since 0 stands for "no sound" in results and in idle channels.
    SoundId nextId = 1;
    std::array<Channel, kChannels> ch{};
    double now = 0;

    // Channel 0 is never a real one here: play() reads it as "choose for me" and returns it for
    // failure.
    static bool valid(int c) { return c >= 1 && c < kChannels; }
    const Sample* sample(SoundId s) const {
        auto it = samples.find(s);
        return it == samples.end() ? nullptr : &it->second;
    }
    // With root "assets", "a.ogg" becomes "assets/a.ogg"; a path starting with a slash is used as
    // it is.
    std::string resolve(const std::string& p) const {
        return !p.empty() && p[0] == '/' ? p : root + "/" + p;
    }
    // Sends the channel's level to the mixer. Call it after changing `volume` or `envelope`, or
    // the change is not heard.
    void apply(int c) {
        if (!open) return;
        int level = mixLevel(ch[c].volume * ch[c].envelope);
        if (c == kMusicChannel) Mix_VolumeMusic(level);
        else Mix_Volume(c, level);
    }
    bool mixerPlaying(int c) const {
        return c == kMusicChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(c) != 0;
    }
    // Leaves `volume` and a running `fade` alone, as they belong to the channel and not to the
    // play that ended.
    void clear(int c) {
        ch[c].sound = 0;
        ch[c].state = ChannelState::Idle;
        ch[c].fadeIn.active = false;
        ch[c].envelope = 1;
    }
    void setPaused(int c, bool paused);
    SoundId load(const std::string& path, bool stream,
                 const std::function<void(const std::string&)>& log);
    // Searches from 3 up, past the reserved channels, and returns 0 if none is free. A sound that
    // has run out holds its channel until step() clears it.
    int freeChannel() const {
        for (int c = 3; c < kChannels; ++c)
            if (ch[c].state == ChannelState::Idle && (!open || !Mix_Playing(c))) return c;
        return 0;
    }
};

// Each early return leaves `open` false, and the object then works in silence. A failure after
// SDL's audio was started must undo that start first.
Audio::Audio(bool enabled) : impl_(std::make_unique<Impl>()) {
    if (!enabled) return;
    if (gMixerTaken) {
        std::cerr << "audio: the mixer is in use by another engine; running silent" << std::endl;
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "audio: no audio device (" << SDL_GetError() << "); running silent" << std::endl;
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "audio: cannot open the mixer (" << Mix_GetError() << "); running silent" << std::endl;
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    // The mixer marks a paused channel with the tick count, so a pause in
    // the first millisecond after start-up would not hold.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    // Mixer channels 0..2 never take a sound that asks for "any channel".
    Mix_ReserveChannels(3);
    // The flags are process-wide and may still be raised from an earlier Audio, so they are
    // lowered before the hooks go in.
    gMusicEnded = false;
    for (auto& f : gChannelEnded) f = false;
    Mix_HookMusicFinished(onMusicFinished);
    Mix_ChannelFinished(onChannelFinished);
    gMixerTaken = true;
    impl_->open = true;
    for (int c = 1; c < kChannels; ++c) impl_->apply(c);
}

// The hooks go first, so that halting raises no flags, and playback stops before the samples it
// reads are freed. A silent object returns early and leaves the mixer to its owner.
Audio::~Audio() {
    if (!impl_->open) return;
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [id, s] : impl_->samples) {
        if (s.music) Mix_FreeMusic(s.music);
        if (s.chunk) Mix_FreeChunk(s.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gMixerTaken = false;
}

bool Audio::enabled() const { return impl_->open; }

// Affects later loads only: a path already loaded keeps its id and its data.
void Audio::setAssetRoot(const std::string& root) { impl_->root = root.empty() ? "." : root; }

SoundId Audio::Impl::load(const std::string& path, bool stream,
                          const std::function<void(const std::string&)>& log) {
    auto key = std::make_pair(stream, path);
    // Loading again gives the same id. Failures are not remembered, so a failed path is tried anew
    // on the next call.
    if (auto it = byPath.find(key); it != byPath.end()) return it->second;
    Sample s;
    s.stream = stream;
    s.path = path;
    const std::string file = resolve(path);
    std::string why;
    // In silence the file is merely opened and closed, so a wrong path is reported there too.
    if (open) {
        // Streams are decoded while they play; sounds are decoded whole.
        if (stream) s.music = Mix_LoadMUS(file.c_str());
        else s.chunk = Mix_LoadWAV(file.c_str());
        if (!s.music && !s.chunk) why = Mix_GetError();
    } else if (FILE* f = std::fopen(file.c_str(), "rb")) {
        std::fclose(f);
    } else {
        why = "no such file";
    }
    if (!why.empty()) {
        std::string line = "audio: cannot load " + path + ": " + why;
        if (log) log(line);
        else std::cerr << line << std::endl;
        return 0;
    }
    SoundId id = nextId++;
    samples.emplace(id, std::move(s));
    byPath.emplace(key, id);
    return id;
}

SoundId Audio::loadStream(const std::string& path) { return impl_->load(path, true, log); }
SoundId Audio::loadSound(const std::string& path) { return impl_->load(path, false, log); }

int Audio::play(SoundId s, const PlayOpts& opts) {
    Impl& im = *impl_;
    const Sample* smp = im.sample(s);
    if (!smp) return 0;
    int c = opts.channel;
    if (smp->stream) {
        if (c != 0 && c != kMusicChannel) return 0;  // streams live on the music channel
        c = kMusicChannel;
    } else {
        // With no channel free this gives 0, which the next check turns away.
        if (c == 0) c = im.freeChannel();
        if (!Impl::valid(c) || c == kMusicChannel) return 0;
    }

    Channel& chn = im.ch[c];
    // The starting level is set before the play begins, so a fade-in does not open with a burst at
    // full volume.
    chn.envelope = opts.fadeIn > 0 ? 0.0f : 1.0f;
    chn.fadeIn = {opts.fadeIn > 0, 0, 1, im.now, opts.fadeIn};
    im.apply(c);
    if (im.open) {
        // Any negative count means endless. With loops = 2 both kinds run three times: music is
        // given 3, a sound 2.
        int loops = std::max(-1, opts.loops);
        int got;
        // Halt first (this also clears a paused track), then forget that
        // halt's finish signal, so only the new play's end is seen.
        if (smp->stream) {
            Mix_HaltMusic();
            gMusicEnded = false;
            // The mixer counts music runs (1 = once), sounds extra runs.
            got = Mix_PlayMusic(smp->music, loops < 0 ? -1 : loops + 1) == 0 ? c : -1;
            if (got > 0) Mix_ResumeMusic();
        } else {
            Mix_HaltChannel(c);
            gChannelEnded[c] = false;
            got = Mix_PlayChannel(c, smp->chunk, loops);
            if (got >= 0) Mix_Resume(got);
        }
        // The old play is already halted here, so the channel is cleared rather than left marked
        // as playing.
        if (got != c) {
            std::cerr << "audio: cannot play " << smp->path << ": " << Mix_GetError() << std::endl;
            im.clear(c);
            return 0;
        }
        im.apply(c);
    }
    chn.sound = s;
    chn.state = ChannelState::Playing;
    return c;
}

// Acts only on a channel in the opposite state, so an idle one stays idle and repeated calls do
// nothing. Ramps follow the game clock and go on during a pause.
void Audio::Impl::setPaused(int c, bool paused) {
    ChannelState from = paused ? ChannelState::Playing : ChannelState::Paused;
    if (!valid(c) || ch[c].state != from) return;
    if (open) {
        if (c == kMusicChannel) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        else paused ? Mix_Pause(c) : Mix_Resume(c);
    }
    ch[c].state = paused ? ChannelState::Paused : ChannelState::Playing;
}

void Audio::pause(int c) { impl_->setPaused(c, true); }
void Audio::resume(int c) { impl_->setPaused(c, false); }

void Audio::stop(int c) {
    Impl& im = *impl_;
    if (!Impl::valid(c) || im.ch[c].state == ChannelState::Idle) return;
    if (im.open) {
        if (c == kMusicChannel) Mix_HaltMusic();
        else Mix_HaltChannel(c);
    }
    im.clear(c);
    // Brings the level back to the plain volume: stopped at volume 0.8 and envelope 0.25, the
    // channel returns from 0.2 to 0.8.
    im.apply(c);
}

void Audio::stopAll() {
    for (int c = 1; c < kChannels; ++c) stop(c);
}

void Audio::rewind(SoundId stream) {
    Impl& im = *impl_;
    Channel& music = im.ch[kMusicChannel];
    // An idle channel holds sound 0, so an id of 0 must be turned away by itself.
    if (stream == 0 || music.sound != stream || music.state == ChannelState::Idle) return;
    if (im.open) Mix_RewindMusic();
}

void Audio::setVolume(int c, float v) {
    Impl& im = *impl_;
    if (!Impl::valid(c)) return;
    im.ch[c].fade.active = false;  // a set volume ends a running fade
    im.ch[c].volume = std::clamp(v, 0.0f, 1.0f);
    im.apply(c);
}

void Audio::fade(int c, float ms, float v) {
    Impl& im = *impl_;
    if (!Impl::valid(c)) return;
    if (ms <= 0) return setVolume(c, v);
    // Starts from the present volume, even in the middle of another fade, and counts from the
    // clock of the last step().
    im.ch[c].fade = {true, im.ch[c].volume, std::clamp(v, 0.0f, 1.0f), im.now, ms};
}

float Audio::volume(int c) const { return Impl::valid(c) ? impl_->ch[c].volume : 0.0f; }

float Audio::effectiveVolume(int c) const {
    return Impl::valid(c) ? impl_->ch[c].volume * impl_->ch[c].envelope : 0.0f;
}

ChannelState Audio::state(int c) const {
    return Impl::valid(c) ? impl_->ch[c].state : ChannelState::Idle;
}

SoundId Audio::playing(int c) const { return Impl::valid(c) ? impl_->ch[c].sound : 0; }

double Audio::musicPosition() const {
    const Impl& im = *impl_;
    const Sample* s = im.sample(im.ch[kMusicChannel].sound);
    if (!im.open || !s || !s->music) return 0;
    double pos = Mix_GetMusicPosition(s->music);
    // The mixer answers in seconds, and with a negative number when it cannot tell.
    return pos > 0 ? pos * 1000.0 : 0.0;
}

double Audio::length(SoundId id) const {
    const Impl& im = *impl_;
    const Sample* s = im.sample(id);
    if (!im.open || !s) return 0;
    if (s->music) {
        double d = Mix_MusicDuration(s->music);
        return d > 0 ? d * 1000.0 : 0.0;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!s->chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
    // Chunks are converted to the mixer's output format on loading, so its spec gives the frame
    // size. In 16-bit stereo at 44100 Hz a frame is 4 bytes, and 176400 bytes last 1000 ms.
    double frameBytes = (SDL_AUDIO_BITSIZE(format) / 8.0) * channels;
    return s->chunk->alen / frameBytes / freq * 1000.0;
}

void Audio::step(double nowMs) {
    Impl& im = *impl_;
    // Stored first, because play() and fade() take their start times from it.
    im.now = nowMs;
    for (int c = 1; c < kChannels; ++c) {
        Channel& chn = im.ch[c];
        // A sound that ran out: the finish hooks tell which channel to ask.
        if (im.open && chn.state != ChannelState::Idle) {
            // exchange() reads and lowers the flag in one operation, so a signal arriving in
            // between is not lost. The mixer is asked as well, so that a stale signal cannot clear
            // a channel still playing.
            bool ended = c == kMusicChannel ? gMusicEnded.exchange(false) : gChannelEnded[c].exchange(false);
            if (ended && !im.mixerPlaying(c)) im.clear(c);
        }
        bool changed = false;
        if (chn.fade.active) {
            chn.volume = chn.fade.at(nowMs);
            // Tested after the volume is taken, so the step that ends the fade has already set its
            // exact target.
            chn.fade.active = nowMs < chn.fade.start + chn.fade.ms;
            changed = true;
        }
        if (chn.fadeIn.active) {
            chn.envelope = chn.fadeIn.at(nowMs);
            chn.fadeIn.active = nowMs < chn.fadeIn.start + chn.fadeIn.ms;
            changed = true;
        }
        if (changed) im.apply(c);
    }
}

}  // namespace eng
