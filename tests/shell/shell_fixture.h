// A headless run of the game with stand-in levels, driven as a player would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>

#include "testing/testkit.h"
#include "game/myvars.h"

namespace shelltest {

// A level that obeys the shell's contract: it takes currentLvl as its number
// at build, wins or dies on request, and has the two HUD buttons.
class StubLevel : public eng::Scene {
public:
    void create() override;
    void show(eng::Phase p) override;
    void hide(eng::Phase p) override;
    void win();
    void die();
    int number = 0;
    bool won = false;
    static inline int builds = 0;  // creates since the test began
};

// What a scene change looked like.
struct Seen {
    std::string to;
    eng::Effect effect = eng::Effect::None;
    float ms = 0;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Start (or restart) the game over the same save folder.
    void boot(int windowW = 640, int windowH = 960);
    void shutdown();

    // Write a box file as an earlier run would have left it.
    void writeBox(const std::string& box, const std::string& json);
    std::string boxPath(const std::string& box) const;
    bool boxExists(const std::string& box) const;
    void forgetBoxes();  // delete both files (to see who writes next)

    // Step until no scene change is pending or running.
    void settle();
    // Tap at a content point and let any scene change run to its end.
    void tap(float x, float y);
    // Run `act`, then follow the scene change it starts to its end.
    Seen watch(const std::function<void()>& act);
    Seen watchTap(float x, float y) {
        return watch([&] { kit->tap(x, y); });
    }
    void ms(float t) { kit->ms(t); }

    const std::string& scene() const { return e->scenes.current(); }
    StubLevel* level() const;
    // Objects of the scene on stage, front to back order aside.
    eng::DisplayObject* findInScene(const std::function<bool(eng::DisplayObject*)>& pred) const;
    eng::Image* imageInScene(const std::string& path) const;
    // Drag along row y until obj's centre lies between minX and maxX on
    // screen; gives that centre.
    bool dragIntoView(eng::DisplayObject* obj, float y, float minX, float maxX, float& cx, float& cy);
    void centreOf(const eng::DisplayObject* obj, float& cx, float& cy) const;

    // Music channel.
    eng::ChannelState musicState() const { return e->audio->state(eng::Audio::kMusicChannel); }
    eng::SoundId musicPlaying() const { return e->audio->playing(eng::Audio::kMusicChannel); }
    eng::SoundId track(int n) const;
    bool haveMusic() const;  // the built sound files are present

    // Put the run where a test needs it.
    void setProgress(int current, int highest) {
        game::myVars().currentLvl = current;
        game::myVars().highestLvl = highest;
    }
    int count(const std::string& consoleLine) const;
    // Some console line mentions `word`.
    bool said(const std::string& word) const;

    std::filesystem::path saveDir;
    std::string assetRoot;
    std::unique_ptr<eng::Engine> e;
    std::unique_ptr<eng::TestKit> kit;
    std::vector<std::string> urls;
    bool stubLevels = true;
    std::set<int> levelsLeftOut;  // levels booted without their scene
};

// Screen points of the shell's fixed controls on a 2:3 screen.
namespace at {
constexpr float menuBtnX = 250, menuBtnY = 25;  // (viewRight - 70, originY + 25)
constexpr float nextX = 242, nextY = 435;       // (viewRight - 78, 435)
constexpr float retryX = 294, retryY = 23;      // level HUD (viewRight - 26, originY + 23)
constexpr float menuX = 207;                    // menu buttons at centerX + 47
constexpr float chooseY = 140, playY = 200, aboutY = 260, optionsY = 320;
}  // namespace at

}  // namespace shelltest
