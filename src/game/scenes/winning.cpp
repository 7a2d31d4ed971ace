// The win, lose and bounce screens between a level and what follows it.
#include "game/boxes.h"
#include "game/config.h"
#include "game/music.h"
#include "game/myvars.h"
#include "game/scenes/shell_scenes.h"
#include "game/scenes/ui.h"

#include <sstream>

namespace game {

namespace {

constexpr float kToLevelMs = 500;
constexpr float kToMenuMs = 1500;

// True for 11, 21 and so on up to 71. Level 1 is left out because no world was finished before it.
bool firstOfWorld(int level) { return level > 1 && level < kLevelCount && level % 10 == 1; }
// The rating prompt follows the win of level 13.
constexpr int kRatingLevel = 14;

eng::Text* quoteText(eng::Engine& e, eng::Group* g, const Layout& l, const std::vector<std::string>& quotes,
                     float grey) {
    // The draw counts from 1, hence the - 1: a draw of 1 picks quotes[0]. An empty list gives
    // blank text without drawing a number.
    eng::TextDef def{
        .text = quotes.empty() ? "" : quotes[e.random.range(1, static_cast<int>(quotes.size())) - 1],
        .x = l.centerX,
        .y = 300,
        .width = l.viewWidth - 40,
        .fontSize = 15,
        .align = eng::TextAlign::Left,
    };
    eng::Text* t = e.display.newText(g, def);
    t->setFillColor(grey, grey, grey);
    return t;
}

// By the time this screen is built, currentLvl already names the level to play next: the prompt
// after the win of level 13 tests for 14, and the unlock picture after level 10 tests for 11.
// Going on therefore means going to currentLevelScene().
class Winning : public eng::Scene {
public:
    void create() override {
        eng::Engine& e = *engine;
        const Layout l = Layout::of(e);
        const MyVars& v = myVars();

        // Saved while the screen is being built, before any button exists, so the save does not
        // depend on how the player leaves.
        saveMyData(e);
        e.console.print("saved level and Music");
        e.physics.stop();

        fullScreenImage(e, view, "Images/winningPage.png", l);
        eng::Text* quote = quoteText(e, view, l, v.winningQuotes, 0.1f);
        smallMenuButton(e, view, l, [this](const std::string&) { toMenu(); });
        eng::Button* next = nextLevelButton(e, view, l, [this](const std::string&) {
            myVars().gameOn = false;
            toNextLevel();
        });

        if (firstOfWorld(v.currentLvl))
            placedImage(e, view, "Images/lvlImages/bar/wobiUnlockTxt.png", 320, 480, l.centerX, l.centerY + 80);

        if (v.currentLvl == kRatingLevel) {
            // Full-screen layers with a button drawn in each: hit only where
            // the picture is opaque, so a tap gives exactly one answer.
            eng::Image* yes = placedImage(e, view, "Images/lvlImages/bar/ratingYesBtn.png", 320, 480,
                                          l.centerX, l.centerY);
            yes->hitOpaqueOnly = true;
            yes->onTap = [this](const eng::TapEvent&) {
                engine->system.openURL(config::storeUrl());
                toNextLevel();
                return true;
            };
            eng::Image* no = placedImage(e, view, "Images/lvlImages/bar/ratingNoBtn.png", 320, 480,
                                         l.centerX, l.centerY);
            no->hitOpaqueOnly = true;
            no->onTap = [this](const eng::TapEvent&) {
                toNextLevel();
                return true;
            };
            placedImage(e, view, "Images/lvlImages/bar/askRating.png", 320, 480, l.centerX, l.centerY);
            // The two answers take the place of the next button, which is both hidden and
            // disabled. The menu button stays in use as the way out without an answer.
            quote->isVisible = false;
            next->isVisible = false;
            next->enabled = false;
        }
    }

private:
    void toNextLevel() {
        eng::Engine& e = *engine;
        resumeMusic();
        // From here on the code uses the local e and myVars(), not members of this scene, because
        // removing the scene may end this object's life. Keep any new step that needs engine or id
        // above this line.
        e.scenes.removeScene(id);
        myVars().levelGoto = currentLevelScene();
        goTo(e, myVars().levelGoto, eng::Effect::Fade, kToLevelMs);
    }

    void toMenu() {
        myVars().gameOn = false;
        resumeMusic();
        crossFadeTo(*engine, "menu", kToMenuMs);
    }
};

// Both buttons share leave, which tells them apart by the id they pass. The quote starts at alpha
// 0 and fades in over two seconds, while the buttons are there from the start.
class TryAgain : public eng::Scene {
public:
    void create() override {
        eng::Engine& e = *engine;
        const Layout l = Layout::of(e);
        fullScreenImage(e, view, "Images/losingPage.png", l);
        eng::Text* quote = quoteText(e, view, l, myVars().losingQuotes, 0.102f);
        quote->alpha = 0;
        nextLevelButton(e, view, l, [this](const std::string& id) { leave(id); });
        smallMenuButton(e, view, l, [this](const std::string& id) { leave(id); });
        eng::TweenProps fadeIn;
        fadeIn.alpha = 1;
        eng::TweenOpts opts;
        opts.time = 2000;
        e.tweens.to(quote, fadeIn, opts);
    }

private:
    // "nextLevel" goes to whatever level currentLvl names at that moment; any other id goes to the
    // menu with the slower 1500 ms fade.
    void leave(const std::string& button) {
        eng::Engine& e = *engine;
        MyVars& v = myVars();
        v.gameOn = false;
        resumeMusic();
        if (button == "nextLevel") {
            v.levelGoto = currentLevelScene();
            crossFadeTo(e, v.levelGoto, kToLevelMs);
        } else {
            crossFadeTo(e, "menu", kToMenuMs);
        }
    }
};

// Shows nothing: leaving a level through here rebuilds it.
class Retry : public eng::Scene {
public:
    void show(eng::Phase phase) override {
        // Waits for Did, so the jump to the level does not start while the move to this scene is
        // still under way.
        if (phase == eng::Phase::Did) crossFadeTo(*engine, currentLevelScene(), 1000);
    }
};

std::string number(float f) {
    std::ostringstream s;
    // -0.0f == 0 is true, so both zeros print as "0". The stream also leaves out trailing zeros:
    // 320 prints as "320", where std::to_string would give "320.000000".
    s << (f == 0 ? 0.0f : f);  // no "-0" for an origin without margins
    return s.str();
}

}  // namespace

std::unique_ptr<eng::Scene> makeWinning() { return std::make_unique<Winning>(); }
std::unique_ptr<eng::Scene> makeTryAgain() { return std::make_unique<TryAgain>(); }
std::unique_ptr<eng::Scene> makeRetry() { return std::make_unique<Retry>(); }

void firstLoadTryAgain(eng::Engine& e) { e.physics.stop(); }

void firstLoadRetry(eng::Engine& e) {
    e.console.print(number(e.screen.originX));
    e.console.print(number(e.screen.viewWidth));
    e.console.print(number(e.screen.viewableContentWidth));
}

}  // namespace game
