// Audio channels on the real mixer, headless (SDL's dummy audio driver).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio.h"

namespace {

namespace fs = std::filesystem;
using eng::Audio;
using eng::ChannelState;

// A 16-bit stereo sine, as a WAV file.
void writeSine(const fs::path& path, int ms) {
    // The product is taken before the division, so 2000 ms gives 88,200,000 / 1000 = 88200 frames
    // and 60 ms gives 2646. A duration that does not divide evenly loses its last part frame.
    const int rate = 44100, frames = rate * ms / 1000;
    std::vector<int16_t> pcm;
    for (int i = 0; i < frames; ++i) {
        auto v = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        // Stereo samples are interleaved, left then right, so the same value goes in twice and
        // both ears hear one tone.
        pcm.push_back(v);
        pcm.push_back(v);
    }
    // These write the value's bytes in the host's own order, which is the order RIFF wants on a
    // little-endian machine.
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
    // Two bytes for each sample: 2000 ms is 176400 samples, or 352800 bytes.
    const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
    fs::create_directories(path.parent_path());
    std::ofstream o(path, std::ios::binary);
    // The RIFF size counts what follows its own eight bytes: 4 for the WAVE tag, 24 for the format
    // chunk and 8 for the data header make 36, and then come the samples.
    o.write("RIFF", 4), u32(o, 36 + bytes), o.write("WAVEfmt ", 8);
    // The format chunk in order: its length 16, plain PCM, two channels, the rate, bytes per
    // second (44100 * 4 = 176400), bytes per frame and bits per sample. The last three must agree
    // with the samples pushed above.
    u32(o, 16), u16(o, 1), u16(o, 2), u32(o, rate), u32(o, rate * 4), u16(o, 4), u16(o, 16);
    o.write("data", 4), u32(o, bytes);
    o.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

// The WAV files are written once for the suite, while each test gets a new mixer and so starts
// with idle channels. The process id in the directory name keeps test processes that run at the
// same time out of each other's files.
struct AudioTest : ::testing::Test {
    static fs::path root() { return fs::temp_directory_path() / ("wobi-audio-test-" + std::to_string(getpid())); }
    static void SetUpTestSuite() {
        fs::remove_all(root());
        // The lengths matter: 2000 and 300 ms are checked by the length test, and 60 ms is short
        // enough for a sound to end well inside waitFor's bound.
        writeSine(root() / "snd/a.wav", 2000);
        writeSine(root() / "snd/b.wav", 2000);
        writeSine(root() / "snd/short.wav", 60);
        writeSine(root() / "snd/fx.wav", 300);
    }
    static void TearDownTestSuite() { fs::remove_all(root()); }

    std::unique_ptr<Audio> audio;
    std::vector<std::string> lines;
    // A failed ASSERT here keeps the test body from running, so the tests may use the mixer
    // without checking it again. The log hook collects messages in `lines` for tests that count
    // them.
    void SetUp() override {
        audio = std::make_unique<Audio>(true);
        ASSERT_TRUE(audio->enabled()) << "the mixer should open on SDL's dummy audio driver";
        audio->setAssetRoot(root().string());
        audio->log = [&](const std::string& l) { lines.push_back(l); };
    }
    // Step the game clock while the audio thread plays, until `done` holds
    // or a generous wall-clock bound passes.
    template <class Pred>
    bool waitFor(Pred done) {
        // The game clock starts at 0 in each call and moves 5 ms a round. The real sleep is needed
        // too, since the mixer plays on its own thread in wall time and stepping alone would not
        // bring a sound to its end. `done` is asked after the step, so it sees fresh state.
        float now = 0;
        for (Uint64 start = SDL_GetTicks64(); SDL_GetTicks64() - start < 5000; SDL_Delay(5)) {
            audio->step(now += 5);
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(AudioTest, MusicChannelPlayPauseResumeStop) {
    eng::SoundId a = audio->loadStream("snd/a.wav"), b = audio->loadStream("snd/b.wav");
    ASSERT_NE(a, 0u);
    // The second load of a path returns the id of the first, so callers may load again without
    // making a second track.
    EXPECT_EQ(audio->loadStream("snd/a.wav"), a);  // loaded once
    EXPECT_EQ(audio->play(a, {.channel = 1, .loops = -1}), 1);
    EXPECT_EQ(audio->state(1), ChannelState::Playing);
    EXPECT_TRUE(Mix_PlayingMusic());

    audio->pause(1);
    EXPECT_EQ(audio->state(1), ChannelState::Paused);
    EXPECT_TRUE(Mix_PausedMusic());
    audio->resume(1);
    EXPECT_EQ(audio->state(1), ChannelState::Playing);
    EXPECT_FALSE(Mix_PausedMusic());

    // A new track on a paused music channel is heard.
    audio->pause(1);
    // Playing on a paused channel has to clear the mixer's pause as well, or the new track would
    // count as playing and stay silent.
    EXPECT_EQ(audio->play(b, {.channel = 1, .loops = -1}), 1);
    EXPECT_EQ(audio->state(1), ChannelState::Playing);
    EXPECT_EQ(audio->playing(1), b);
    EXPECT_FALSE(Mix_PausedMusic());
    // Rewind takes the sound's id, not a channel number, and leaves the music running.
    audio->rewind(b);
    EXPECT_TRUE(Mix_PlayingMusic());

    // Channel 0 and channels out of range are no channels.
    for (int c : {0, -1, Audio::kChannels, 99}) {
        // SDL_mixer reads -1 as all channels, so handing it through would reach every sound.
        // kChannels itself is in the list because it is the first number past the end.
        audio->stop(c);
        audio->pause(c);
        audio->setVolume(c, 0);
        EXPECT_EQ(audio->state(c), ChannelState::Idle);
    }
    EXPECT_EQ(audio->state(1), ChannelState::Playing);

    audio->stop(1);
    EXPECT_EQ(audio->state(1), ChannelState::Idle);
    EXPECT_EQ(audio->playing(1), 0u);
    EXPECT_FALSE(Mix_PlayingMusic());
    audio->stop(1);  // a silent channel: nothing happens
    audio->resume(1);
    EXPECT_EQ(audio->state(1), ChannelState::Idle);
}

TEST_F(AudioTest, FadesFollowTheGameClockAndTheVolumeOutlivesTracks) {
    eng::SoundId a = audio->loadStream("snd/a.wav"), b = audio->loadStream("snd/b.wav");
    // The clock is set before the play call, so the fade-in counts from 0: it is halfway at 2000
    // and done at 4000.
    audio->step(0);
    audio->play(a, {.channel = 1, .loops = -1, .fadeIn = 4000});
    EXPECT_EQ(audio->effectiveVolume(1), 0.0f);
    // An argument of -1 asks the mixer for its volume without changing it. These checks show that
    // the computed volume really reaches SDL, where full is MIX_MAX_VOLUME.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio->step(2000);
    EXPECT_FLOAT_EQ(audio->effectiveVolume(1), 0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio->step(4000);
    EXPECT_EQ(audio->effectiveVolume(1), 1.0f);

    // Silence, then a fade to full over 3 s.
    audio->setVolume(1, 0);
    // This fade starts at clock 4000 and ends at 7000, so 5500 is its middle and the volume there
    // is 0.5.
    audio->fade(1, 3000, 1);
    audio->step(5500);
    EXPECT_FLOAT_EQ(audio->volume(1), 0.5f);
    audio->step(7000);
    EXPECT_EQ(audio->volume(1), 1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    // A set volume ends a running fade.
    audio->setVolume(1, 0);
    // Started at 7000, this fade would reach full at 10000. Looking at 11000 therefore tells a
    // cancelled fade (0.3) from one that ran on (1.0).
    audio->fade(1, 3000, 1);
    audio->step(8000);
    audio->setVolume(1, 0.3f);
    audio->step(11000);
    EXPECT_FLOAT_EQ(audio->volume(1), 0.3f);

    // The next track plays at the channel's volume, under its own fade-in.
    audio->stop(1);
    // The fade-in multiplies the channel's volume and does not change it. Started at 11000, it is
    // half done at 13000, so 0.3 * 0.5 = 0.15 is heard while volume() still says 0.3.
    audio->play(b, {.channel = 1, .loops = -1, .fadeIn = 4000});
    EXPECT_FLOAT_EQ(audio->volume(1), 0.3f);
    audio->step(13000);
    EXPECT_FLOAT_EQ(audio->effectiveVolume(1), 0.15f);
    audio->step(15000);
    // 0.3 * 128 is 38.4, which the mixer holds as the whole number 38.
    EXPECT_EQ(Mix_VolumeMusic(-1), std::lround(0.3 * MIX_MAX_VOLUME));
}

TEST_F(AudioTest, SoundsTakeFreeChannelsFromThreeAndChannelTwoOnDemand) {
    eng::SoundId fx = audio->loadSound("snd/fx.wav");
    ASSERT_NE(fx, 0u);
    // With no channel named, the search for a free one begins at 3, leaving 1 to music and 2 to
    // callers who ask for it.
    EXPECT_EQ(audio->play(fx), 3);
    EXPECT_EQ(audio->play(fx), 4);
    audio->pause(3);
    EXPECT_EQ(audio->state(3), ChannelState::Paused);
    EXPECT_TRUE(Mix_Paused(3));
    EXPECT_EQ(audio->play(fx), 5);  // a paused channel is not free

    EXPECT_EQ(audio->play(fx, {.channel = 2, .loops = -1}), 2);
    EXPECT_EQ(audio->play(fx, {.channel = 2}), 2);  // replaces what it had
    EXPECT_TRUE(Mix_Playing(2));
    // A refused play returns 0, the number that is no channel, and leaves the music channel as it
    // was.
    EXPECT_EQ(audio->play(fx, {.channel = 1}), 0);  // the music channel takes no sound
    EXPECT_EQ(audio->state(1), ChannelState::Idle);

    audio->setVolume(2, 0.5f);
    EXPECT_EQ(Mix_Volume(2, -1), MIX_MAX_VOLUME / 2);
    audio->stop(2);
    EXPECT_EQ(audio->state(2), ChannelState::Idle);
    EXPECT_FALSE(Mix_Playing(2));
    // The volume belongs to the channel, so it survives the stop.
    EXPECT_FLOAT_EQ(audio->volume(2), 0.5f);
}

TEST_F(AudioTest, OncePlayedSoundsEndIdle) {
    // The same file is loaded both as a stream and as a sound, because the two end by different
    // routes in SDL_mixer: one as music, the other as a channel.
    eng::SoundId track = audio->loadStream("snd/short.wav");
    eng::SoundId fx = audio->loadSound("snd/short.wav");
    ASSERT_EQ(audio->play(track, {.channel = 1}), 1);
    ASSERT_EQ(audio->play(fx), 3);
    EXPECT_TRUE(waitFor([&] {
        return audio->state(1) == ChannelState::Idle && audio->state(3) == ChannelState::Idle;
    }));
    EXPECT_EQ(audio->playing(1), 0u);
}

TEST_F(AudioTest, LengthsOfStreamsAndSounds) {
    // Lengths are in milliseconds, with 5 ms allowed for rounding. Id 0, which a failed load
    // returns, has length 0.
    EXPECT_NEAR(audio->length(audio->loadStream("snd/a.wav")), 2000, 5);
    EXPECT_NEAR(audio->length(audio->loadSound("snd/fx.wav")), 300, 5);
    EXPECT_EQ(audio->length(0), 0);
}

TEST_F(AudioTest, MissingFileGivesNoSoundAndOneLine) {
    EXPECT_EQ(audio->loadStream("snd/none.ogg"), 0u);
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test. The reason
    // after the colon comes last in the message and is left open.
    EXPECT_EQ(lines[0].rfind("audio: cannot load snd/none.ogg: ", 0), 0u) << lines[0];
    // The id of a failed load can be passed straight to play, which starts nothing and returns 0.
    EXPECT_EQ(audio->play(0, {.channel = 1}), 0);
    EXPECT_EQ(audio->state(1), ChannelState::Idle);
}

TEST(SilentAudio, KeepsStateWithoutADevice) {
    fs::path dir = fs::temp_directory_path() / ("wobi-audio-silent-" + std::to_string(getpid()));
    writeSine(dir / "snd/a.wav", 50);
    // With false no device is opened, yet loading, channel choice and fades must give the same
    // answers, so that game logic runs alike without sound.
    Audio audio(false);
    audio.setAssetRoot(dir.string());
    EXPECT_FALSE(audio.enabled());
    eng::SoundId a = audio.loadStream("snd/a.wav");
    ASSERT_NE(a, 0u);
    EXPECT_EQ(audio.loadSound("snd/missing.mp3"), 0u);
    audio.step(0);
    EXPECT_EQ(audio.play(a, {.channel = 1, .loops = -1, .fadeIn = 1000}), 1);
    audio.pause(1);
    EXPECT_EQ(audio.state(1), ChannelState::Paused);
    // The fade-in goes on while the channel is paused: 500 of 1000 ms have passed, so the volume
    // is 0.5.
    audio.step(500);
    EXPECT_FLOAT_EQ(audio.effectiveVolume(1), 0.5f);
    EXPECT_EQ(audio.play(audio.loadSound("snd/a.wav")), 3);
    fs::remove_all(dir);
}

}  // namespace
