// Audio channels on SDL2_mixer.
//
// Channel 1 carries music streams (read progressively while they play).
// Channel 2 carries a level's own effects, one sound at a time. Sounds played
// with channel 0 go to any free channel from 3 up. A channel's volume is the
// channel's own and outlives what it plays; a play's fade-in multiplies it.
// Operations on channel 0 or on a silent channel do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

using SoundId = std::uint32_t;  // 0 = none

struct PlayOpts {
    int channel = 0;    // 0 = a free channel
    int loops = 0;      // extra runs: 0 once, -1 for ever
    float fadeIn = 0;   // ms
};

enum class ChannelState { Idle, Playing, Paused };

class Audio {
public:
    // `enabled` false gives a silent audio layer that still keeps state.
    explicit Audio(bool enabled);
    ~Audio();
    bool enabled() const;

    // Load once and reuse; 0 if the file could not be read (a console line
    // says so, and playing 0 does nothing).
    SoundId loadStream(const std::string& path);
    SoundId loadSound(const std::string& path);

    // Returns the channel used, or 0 if nothing plays.
    int play(SoundId s, const PlayOpts& opts = {});
    void pause(int channel);
    void resume(int channel);
    void stop(int channel);
    void rewind(SoundId stream);
    void setVolume(int channel, float v);
    // Fade the channel volume to `v` over `ms`.
    void fade(int channel, float ms, float v);
    float volume(int channel) const;
    // Volume heard now (channel volume x fade-in envelope).
    float effectiveVolume(int channel) const;
    ChannelState state(int channel) const;
    SoundId playing(int channel) const;
    // Position of the music stream in ms (0 if none).
    double musicPosition() const;
    // Length of a loaded sound or stream in ms (0 if unknown).
    double length(SoundId s) const;

    void setAssetRoot(const std::string& root);
    // Console sink for load failures (set by the engine; stderr without it).
    std::function<void(const std::string&)> log;
    // Advance fades by one frame (called by the engine).
    void step(double nowMs);
    void stopAll();

    static constexpr int kMusicChannel = 1;
    static constexpr int kEffectChannel = 2;
    static constexpr int kChannels = 16;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
