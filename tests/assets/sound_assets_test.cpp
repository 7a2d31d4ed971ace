// The built sounds, decoded the way the game plays them: every music stream
// of the game's track table and every effect exists, is the format its name
// says, lasts as long as its use needs, and the looping ones join their end
// to their start without a click.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/myvars.h"

namespace {

constexpr int kRate = 44100;

std::string assetPath(const std::string& rel) {
    const char* r = std::getenv("WOBI_ASSET_ROOT");
    return std::string(r ? r : WOBI_ASSET_ROOT) + "/" + rel;
}

std::string fileHead(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string head(n, '\0');
    in.read(head.data(), static_cast<std::streamsize>(n));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// The container the extension promises: an Ogg stream carrying Vorbis, or
// MPEG audio (frame sync at the start, or after an ID3 tag).
void expectFormat(const std::string& rel) {
    const std::string head = fileHead(assetPath(rel), 64);
    ASSERT_GE(head.size(), 4u) << rel << " is missing or empty";
    const std::string ext = rel.substr(rel.rfind('.') + 1);
    if (ext == "ogg") {
        EXPECT_EQ(head.substr(0, 4), "OggS") << rel;
        EXPECT_NE(head.find("\x01vorbis"), std::string::npos) << rel << " is not Vorbis";
    } else if (ext == "mp3") {
        const auto b0 = static_cast<unsigned char>(head[0]);
        const auto b1 = static_cast<unsigned char>(head[1]);
        EXPECT_TRUE(head.substr(0, 3) == "ID3" || (b0 == 0xff && (b1 & 0xe0) == 0xe0))
            << rel << " is not MPEG audio";
    } else {
        ADD_FAILURE() << rel << ": unexpected extension";
    }
}

struct Mixer : ::testing::Test {
    static void SetUpTestSuite() {
        // Headless: decode only, never open a real device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        // The track table as the game starts with it (built again here, after
        // static initialisation is over).
        game::resetMyVars();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// A whole file decoded to 44100 Hz stereo 16-bit, as the mixer plays it.
struct Pcm {
    std::vector<std::int16_t> samples;  // interleaved left, right
    std::size_t frames() const { return samples.size() / 2; }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
};

Pcm decode(const std::string& rel) {
    Pcm pcm;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(assetPath(rel).c_str()),
                                                           Mix_FreeChunk);
    if (!chunk) {
        ADD_FAILURE() << rel << " does not decode: " << Mix_GetError();
        return pcm;
    }
    pcm.samples.resize(chunk->alen / sizeof(std::int16_t));
    std::memcpy(pcm.samples.data(), chunk->abuf, pcm.samples.size() * sizeof(std::int16_t));
    return pcm;
}

double rmsDb(const Pcm& pcm, std::size_t firstFrame, std::size_t frames) {
    double sum = 0;
    const std::size_t end = std::min(pcm.frames(), firstFrame + frames);
    for (std::size_t i = firstFrame * 2; i < end * 2; ++i) sum += double(pcm.samples[i]) * pcm.samples[i];
    const double n = double(end - firstFrame) * 2;
    return 20 * std::log10(std::sqrt(sum / std::max(n, 1.0)) / 32768 + 1e-12);
}

// A seamless loop: going from the last frame back to the first steps no
// further than the sound itself does from one frame to the next (its 99.9th
// percentile step), and neither edge is a gap of silence.
void expectSeamlessLoop(const std::string& rel, const Pcm& pcm) {
    ASSERT_GT(pcm.frames(), std::size_t(kRate / 10)) << rel;
    std::vector<int> steps;
    steps.reserve(pcm.samples.size());
    for (std::size_t i = 2; i < pcm.samples.size(); ++i)
        steps.push_back(std::abs(pcm.samples[i] - pcm.samples[i - 2]));
    auto p999 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    std::nth_element(steps.begin(), p999, steps.end());
    const std::size_t last = pcm.samples.size() - 2;
    for (int ch = 0; ch < 2; ++ch) {
        const int seam = std::abs(pcm.samples[ch] - pcm.samples[last + ch]);
        EXPECT_LE(seam, std::max(*p999, 64)) << rel << ": a jump at the loop point, channel " << ch;
    }
    const std::size_t edge = kRate / 20;
    EXPECT_GT(rmsDb(pcm, 0, edge), -45.0) << rel << " starts with silence";
    EXPECT_GT(rmsDb(pcm, pcm.frames() - edge, edge), -45.0) << rel << " ends with silence";
}

void expectCleanLevel(const std::string& rel, const Pcm& pcm) {
    const auto [lo, hi] = std::minmax_element(pcm.samples.begin(), pcm.samples.end());
    EXPECT_GT(*lo, -32768) << rel << " clips";
    EXPECT_LT(*hi, 32767) << rel << " clips";
}

// Music: the world tracks and the boss track loop for ever; the closing
// track plays once and must outlast the closing scene (about 61 s).
TEST_F(Mixer, MusicTracksAreOggStreamsOfTheirLength) {
    const auto& files = game::myVars().musicFiles;
    ASSERT_FALSE(files.empty());
    for (const auto& [track, rel] : files) {
        SCOPED_TRACE("track " + std::to_string(track) + " " + rel);
        expectFormat(rel);
        std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music(Mix_LoadMUS(assetPath(rel).c_str()),
                                                               Mix_FreeMusic);
        ASSERT_TRUE(music) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music.get()), MUS_OGG);
        const double seconds = Mix_MusicDuration(music.get());
        if (track == 12) {
            EXPECT_GE(seconds, 61.0);
        } else {
            EXPECT_GE(seconds, 60.0);
        }
        EXPECT_LE(seconds, 90.0);
    }
}

TEST_F(Mixer, LoopedTracksJoinWithoutAClickAtOneLoudness) {
    const auto& files = game::myVars().musicFiles;
    std::vector<std::string> looped;
    for (const auto& [track, rel] : files)
        if (track != 12 && std::find(looped.begin(), looped.end(), rel) == looped.end()) looped.push_back(rel);
    ASSERT_GE(looped.size(), 9u);
    std::vector<std::string> all = looped;
    all.push_back(files.at(12));
    for (const auto& rel : all) {
        SCOPED_TRACE(rel);
        const Pcm pcm = decode(rel);
        if (rel != files.at(12)) expectSeamlessLoop(rel, pcm);
        expectCleanLevel(rel, pcm);
        // Tracks follow one another on the music channel: none may stand out.
        const double level = rmsDb(pcm, 0, pcm.frames());
        EXPECT_GT(level, -22.0) << rel << " is too quiet";
        EXPECT_LT(level, -13.0) << rel << " is too loud";
    }
}

struct Effect {
    const char* path;
    double minSeconds, maxSeconds;
    bool loops;  // played with loop count -1 on the effect channel
};

// Lengths follow how the levels use them: a gun sound must end before the
// next shot, the blast before the next fuse, the flame with the flame.
const Effect kEffects[] = {
    {"snd/deathBell.mp3", 1.0, 2.5, false},  {"snd/win.mp3", 1.0, 2.5, false},
    {"snd/FX/switch.mp3", 0.1, 0.6, false},  {"snd/FX/wick.ogg", 0.5, 1.5, true},
    {"snd/FX/explosion.mp3", 0.8, 3.7, false}, {"snd/FX/gunA.mp3", 0.1, 0.5, false},
    {"snd/FX/gun.ogg", 0.3, 2.9, false},     {"snd/FX/gunC.mp3", 0.3, 2.9, false},
    {"snd/FX/reload.ogg", 0.4, 1.5, false},  {"snd/FX/clang1.ogg", 0.3, 1.5, false},
    {"snd/FX/clang2.ogg", 0.3, 1.5, false},  {"snd/FX/clang3.ogg", 0.3, 1.5, false},
    {"snd/FX/arrow.ogg", 0.2, 0.7, false},   {"snd/FX/swoosh1.ogg", 0.15, 0.5, false},
    {"snd/FX/swoosh2.ogg", 0.2, 0.6, true},  {"snd/FX/swoosh3.ogg", 0.15, 0.5, true},
    {"snd/FX/flame.ogg", 0.8, 1.6, false},
};

TEST_F(Mixer, EffectsDecodeWithTheirLengths) {
    for (const Effect& e : kEffects) {
        SCOPED_TRACE(e.path);
        expectFormat(e.path);
        const Pcm pcm = decode(e.path);
        EXPECT_GE(pcm.seconds(), e.minSeconds);
        EXPECT_LE(pcm.seconds(), e.maxSeconds);
        expectCleanLevel(e.path, pcm);
        EXPECT_GT(rmsDb(pcm, 0, pcm.frames()), -32.0) << "too quiet to hear over the music";
        if (e.loops) expectSeamlessLoop(e.path, pcm);
    }
}

}  // namespace
