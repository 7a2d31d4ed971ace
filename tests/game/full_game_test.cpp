// The whole game from a fresh save, played as a player goes through the
// shell: menu, play, each level's title card and committed script, the win
// screen and its next button, levels 1 to 80 in order, into the closing
// scene and back to the menu. On the way every world tile and skin pair
// opens exactly when progress reaches it, and the progress survives a
// restart.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage.h"
#include "testing/level_harness.h"
#include "game/myvars.h"
#include "support/hand_noise.h"
#include "support/unlock_rules.h"

namespace {

namespace fs = std::filesystem;
using game::myVars;
using game::PlayResult;

// Shell controls on the harness's 2:3 screen.
constexpr float kMenuX = 207, kChooseY = 140, kPlayY = 200, kOptionsY = 320;
constexpr float kCornerMenuX = 250, kCornerMenuY = 25;  // win screen, options, picker
constexpr float kNextX = 242, kNextY = 435;             // win and lose screens
constexpr float kRatingNoX = 220, kRatingNoY = 330;     // after level 13
constexpr int kAttempts = 5;                            // a player may retry a level
constexpr std::uint64_t kScriptSeed = eng::kTestSeed;  // the scripts were written against it

const char* const kWorldFolders[] = {"desert", "west", "industrial", "air", "rocks", "woods", "academic", "fire"};

std::string scriptPath(int level) {
    return std::string(WOBI_SOURCE_DIR) + "/tests/" + kWorldFolders[game::worldOf(level) - 1] + "/data/lvl" +
           std::to_string(level) + ".swipes";
}

using level_test::skinOpen;
using level_test::tileOpen;

class FullGame : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/wobi-fullgame-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        saveDir = tmpl;
        boot();
    }
    void TearDown() override {
        h.reset();
        std::error_code ec;
        fs::remove_all(saveDir, ec);
    }
    void boot() {
        h.reset();
        game::HarnessOptions o;
        o.audio = false;
        o.saveFolder = saveDir.string();
        h = std::make_unique<game::LevelHarness>(o);
        h->engine().console.echo = false;
    }

    eng::Engine& e() { return h->engine(); }
    const std::string& scene() { return e().scenes.current(); }
    void settle() {
        for (int i = 0; i < 6000 && (e().scenes.changePending() || e().scenes.inTransition()); ++i) e().step();
        e().step();
    }
    void tap(float x, float y) {
        h->kit().tap(x, y);
        settle();
    }
    eng::Image* inScene(const std::string& path) { return h->kit().imageInScene(path); }

    // From the win screen to the menu, through the picker and the options,
    // checking what the progress opens, and back to the menu.
    void checkUnlocks(int highest) {
        SCOPED_TRACE("highest level " + std::to_string(highest));
        tap(kCornerMenuX, kCornerMenuY);
        ASSERT_EQ(scene(), "menu");
        tap(kMenuX, kChooseY);
        ASSERT_EQ(scene(), "chooselevel");
        for (int k = 1; k <= 8; ++k) {
            eng::Image* tile = inScene("Images/titles/lvlSelect/" + std::to_string(k) + ".png");
            ASSERT_NE(tile, nullptr) << "tile " << k;
            EXPECT_EQ(bool(tile->onTap), tileOpen(k, highest)) << "tile " << k;
        }
        tap(kCornerMenuX, kCornerMenuY);
        tap(kMenuX, kOptionsY);
        ASSERT_EQ(scene(), "options");
        for (int i = 1; i <= 21; ++i) {
            eng::Image* icon = inScene("Images/Wobis/Icons/" + std::to_string(i) + ".png");
            ASSERT_NE(icon, nullptr) << "skin " << i;
            EXPECT_EQ(icon->isVisible, skinOpen(i, highest)) << "skin " << i;
        }
        tap(kCornerMenuX, kCornerMenuY);
        ASSERT_EQ(scene(), "menu");
    }

    // Level n is on its way: play it to its win. The first attempt meets
    // the draws of the game's dice that its committed script was written
    // against; a retry from the lose screen, as a player makes one, meets
    // new draws and a less exact hand.
    void winLevel(int n) {
        SCOPED_TRACE("level " + std::to_string(n));
        game::SwipeScript s;
        std::string error;
        ASSERT_TRUE(game::readSwipeScript(scriptPath(n), s, error)) << error;
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            ASSERT_TRUE(h->awaitLevel(n)) << "on stage: " << scene();
            const bool first = attempt == 1;
            h->engine().random.seed(first ? kScriptSeed : level_test::trialGameSeed(attempt));
            ASSERT_TRUE(h->tapTitleCard());
            const PlayResult r = h->play(first ? s : level_test::withHandNoise(s, attempt), 120000);
            if (r.kind == PlayResult::Kind::Won) return;
            ASSERT_EQ(r.kind, PlayResult::Kind::Died) << game::resultName(r.kind) << " at " << r.endMs << " ms";
            ++retries;
            ASSERT_TRUE(h->kit().waitForScene("tryAgain", 10000)) << scene();
            tap(kNextX, kNextY);
        }
        FAIL() << "not won in " << kAttempts << " attempts";
    }

    fs::path saveDir;
    std::unique_ptr<game::LevelHarness> h;
    int retries = 0;
};

TEST_F(FullGame, FromAFreshSaveThroughEveryLevelToTheClosingScene) {
    ASSERT_EQ(scene(), "menu");
    ASSERT_FALSE(fs::exists(saveDir / "myData.json"));
    checkUnlocks(1);
    tap(kMenuX, kPlayY);
    for (int n = 1; n <= game::kLevelCount; ++n) {
        winLevel(n);
        if (HasFatalFailure()) return;
        if (n == game::kLevelCount) break;
        ASSERT_TRUE(h->kit().waitForScene("winning", 10000)) << "after level " << n << ": " << scene();
        EXPECT_EQ(myVars().currentLvl, n + 1);
        EXPECT_EQ(myVars().highestLvl, n + 1);
        if (n % 10 == 0 || n + 1 == game::kLevelCount) {
            // A world done (or the last level reached): see what it opened.
            checkUnlocks(n + 1);
            if (HasFatalFailure()) return;
            tap(kMenuX, kPlayY);
        } else if (n == 13) {
            tap(kRatingNoX, kRatingNoY);  // the rating prompt takes the place of "next"
        } else {
            tap(kNextX, kNextY);
        }
    }
    ASSERT_TRUE(h->kit().waitForScene("endGame", 20000)) << scene();
    h->kit().ms(70000);
    settle();
    EXPECT_EQ(scene(), "menu");
    RecordProperty("retries", retries);

    // What a restart finds.
    eng::Storage storage(saveDir.string());
    eng::Box box(storage, "myData");
    ASSERT_TRUE(box.load());
    EXPECT_EQ(box.getInt("currentLvl"), 80);
    EXPECT_EQ(box.getInt("highestLvl"), 80);
    boot();
    EXPECT_EQ(myVars().currentLvl, 80);
    EXPECT_EQ(myVars().highestLvl, 80);
    tap(kMenuX, kPlayY);
    EXPECT_EQ(scene(), game::levelSceneId(80));
}

// A level plays the same however long the game has run before it: its
// committed script wins at the same moment whether it is entered at once or
// after a long time in the menu.
TEST(LevelClock, ScriptPlaysTheSameHoweverLongTheGameHasRun) {
    const int levels[] = {20, 60};
    const float menuMs[] = {0, 250, 500, 750, 1000, 1750, 2500, 3000, 100000, 1400000};
    for (int n : levels) {
        game::SwipeScript s;
        std::string error;
        ASSERT_TRUE(game::readSwipeScript(scriptPath(n), s, error)) << error;
        double wonAt = -1;
        for (float wait : menuMs) {
            SCOPED_TRACE("level " + std::to_string(n) + " after " + std::to_string(int(wait)) + " ms in the menu");
            game::HarnessOptions o;
            o.audio = false;
            game::LevelHarness h(o);
            h.engine().console.echo = false;
            h.kit().ms(wait);
            ASSERT_GE(h.engine().nowMs(), wait);
            ASSERT_TRUE(h.enterLevel(n));
            h.engine().random.seed(kScriptSeed);
            ASSERT_TRUE(h.tapTitleCard());
            const PlayResult r = h.play(s, 120000);
            ASSERT_EQ(r.kind, PlayResult::Kind::Won) << game::resultName(r.kind) << " at " << r.endMs << " ms";
            if (wonAt < 0) wonAt = r.endMs;
            EXPECT_NEAR(r.endMs, wonAt, 1) << "a frame is 16.7 ms";
        }
    }
}

}  // namespace
