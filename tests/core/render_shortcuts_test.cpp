// Heavy levels drawn through the renderer's shortcuts (copies at their drawn
// pixel size, opaque pictures unblended, still layers merged, turned
// pictures turned by the renderer's copy, sheets cut into frames) look as
// they do with every picture stretched and blended as it is drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "testing/level_harness.h"
#include "game/myvars.h"
#include "game/scene_registry.h"

namespace {

std::string scriptOf(int n) {
    namespace fs = std::filesystem;
    for (const auto& dir : fs::directory_iterator(fs::path(WOBI_SOURCE_DIR) / "tests")) {
        fs::path file = dir.path() / "data" / ("lvl" + std::to_string(n) + ".swipes");
        if (fs::exists(file)) return file.string();
    }
    return "";
}

// Level n three seconds into its script, saved as a PNG (drawn twice, so
// the second draw comes from the shortcuts' copies).
std::string frameOf(int n, bool shortcuts, const std::string& png) {
    game::HarnessOptions o;
    o.audio = false;
    o.renderShortcuts = shortcuts;
    game::LevelHarness h(o);
    game::SwipeScript s;
    std::string error;
    EXPECT_TRUE(game::readSwipeScript(scriptOf(n), s, error)) << error;
    game::myVars().currentLvl = n;
    game::PlayResult r = h.playLevel(n, s, 3000);
    EXPECT_EQ(r.kind, game::PlayResult::Kind::Playing) << "level " << n << " " << r.error;
    h.engine().screenshot(png);
    EXPECT_TRUE(h.engine().screenshot(png));
    return png;
}

struct Difference {
    double mean = 0;      // per channel, of 255
    double farShare = 0;  // share of channels off by more than 24
};

Difference compare(const std::string& a, const std::string& b) {
    Difference d;
    SDL_Surface* ra = IMG_Load(a.c_str());
    SDL_Surface* rb = IMG_Load(b.c_str());
    SDL_Surface* sa = ra ? SDL_ConvertSurfaceFormat(ra, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_Surface* sb = rb ? SDL_ConvertSurfaceFormat(rb, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (sa && sb && sa->w == sb->w && sa->h == sb->h) {
        double sum = 0, far = 0, n = 0;
        for (int y = 0; y < sa->h; ++y) {
            auto* pa = static_cast<const unsigned char*>(sa->pixels) + y * sa->pitch;
            auto* pb = static_cast<const unsigned char*>(sb->pixels) + y * sb->pitch;
            for (int i = 0; i < sa->w * 4; ++i) {
                if (i % 4 == 3) continue;
                int diff = std::abs(int(pa[i]) - int(pb[i]));
                sum += diff, far += diff > 24, n += 1;
            }
        }
        d.mean = sum / n, d.farShare = far / n;
    } else {
        d.mean = d.farShare = 1e9;
    }
    for (SDL_Surface* s : {ra, rb, sa, sb})
        if (s) SDL_FreeSurface(s);
    return d;
}

TEST(RenderShortcuts, HeavyLevelsLookAsWhenEveryPictureIsStretched) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    for (int n : {1, 16, 36, 50, 80}) {  // 36: turning mills
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_FALSE(scriptOf(n).empty());
        const std::string tag = std::to_string(n) + "_" + std::to_string(getpid());
        const std::string fast = frameOf(n, true, (dir / ("wobi_fast_" + tag + ".png")).string());
        const std::string ref = frameOf(n, false, (dir / ("wobi_ref_" + tag + ".png")).string());
        Difference d = compare(fast, ref);
        // Copies are smoothed once at their final size and turned pictures
        // sampled by another path: edges move by up to a pixel, a baked
        // alpha rounds once. (Measured: mean 0.03 to 2.4 of 255, at most
        // 2.4% of channels off by more than 24, the most on level 36's
        // three turning mills.)
        EXPECT_LT(d.mean, 3.0);
        EXPECT_LT(d.farShare, 0.03);
        std::filesystem::remove(fast);
        std::filesystem::remove(ref);
    }
}

}  // namespace

namespace {

// Every level opened cold and drawn as the game draws it, every frame: each
// picture it shows, traces or preloads is decoded once.
TEST(LevelPictures, EachIsDecodedOncePerBuild) {
    game::HarnessOptions o;
    o.audio = false;
    o.renderFrames = true;
    game::LevelHarness h(o);
    eng::Engine& e = h.engine();
    for (int n : game::registeredLevels()) {
        SCOPED_TRACE("level " + std::to_string(n));
        e.physics.clearTraceCache();
        e.display.clearImageCaches();
        ASSERT_TRUE(h.enterLevel(n));
        ASSERT_TRUE(h.tapTitleCard());
        h.kit().ms(100);
        for (const auto& [file, count] : e.display.decodeCounts()) EXPECT_LE(count, 1) << file;
    }
}

}  // namespace
