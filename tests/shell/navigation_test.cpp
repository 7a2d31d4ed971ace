// Every road between the shell's screens, tapped where the buttons are drawn.
#include "shell_fixture.h"

namespace shelltest {
namespace {

using eng::Effect;
using game::myVars;

// Tests start on the menu. Each transition is checked by target, effect and duration, as recorded
// by watchTap or watch.
class Navigation : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        boot();
    }
    // Tap with play flagged on: every shell button must clear it.
    Seen press(float x, float y) {
        // Set first, because a flag that was already false would let a button that never touches
        // it pass. Level HUD buttons go through watchTap instead and skip this check.
        myVars().gameOn = true;
        Seen s = watchTap(x, y);
        EXPECT_FALSE(myVars().gameOn) << "after the tap at " << x << "," << y;
        return s;
    }
    void expectChange(const Seen& s, const std::string& to, Effect effect, float ms) {
        EXPECT_EQ(s.to, to);
        EXPECT_EQ(s.effect, effect) << "into " << to;
        // Durations are measured in whole frames, so 40 ms of slack is allowed.
        EXPECT_NEAR(s.ms, ms, 40) << "into " << to;
    }
    // Starts from the menu and ends, after a win on any level but the last, on the win screen.
    void toLevelAndWin(int n) {
        myVars().currentLvl = n;
        tap(at::menuX, at::playY);
        ASSERT_NE(level(), nullptr);
        level()->win();
        settle();
    }
};

TEST_F(Navigation, MenuButtonsLeadToTheirScreens) {
    // The lines form one walk: each press relies on the screen that the one before it reached.
    expectChange(press(at::menuX, at::chooseY), "chooselevel", Effect::CrossFade, 500);
    expectChange(press(at::menuBtnX, at::menuBtnY), "menu", Effect::CrossFade, 500);
    expectChange(press(at::menuX, at::aboutY), "about", Effect::CrossFade, 500);
    expectChange(press(at::menuBtnX, at::menuBtnY), "menu", Effect::CrossFade, 500);
    expectChange(press(at::menuX, at::optionsY), "options", Effect::CrossFade, 500);
    expectChange(press(at::menuBtnX, at::menuBtnY), "menu", Effect::CrossFade, 500);
}

TEST_F(Navigation, PlayEntersTheCurrentLevelAndSaysWhich) {
    myVars().currentLvl = 23;
    // The folder part of the scene name is the level's block of ten, so 23 lies in 21-30.
    expectChange(press(at::menuX, at::playY), "lvls.21-30.lvl23", Effect::CrossFade, 500);
    EXPECT_EQ(myVars().levelGoto, "lvls.21-30.lvl23");
    EXPECT_EQ(count("lvls.21-30.lvl23"), 1);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->number, 23);
}

TEST_F(Navigation, PickerToGridToLevelAndTheGridMenuGoesHome) {
    setProgress(1, 30);
    tap(at::menuX, at::chooseY);
    expectChange(press(100, 150), "lvls.lvlSelect.select1", Effect::CrossFade, 500);
    expectChange(press(at::menuBtnX, at::menuBtnY), "menu", Effect::CrossFade, 500);
    tap(at::menuX, at::chooseY);
    expectChange(press(260, 150), "lvls.lvlSelect.select2", Effect::CrossFade, 500);
    // The tenth pad of the second grid: 10 + 10 is level 20.
    expectChange(press(160, 404), "lvls.11-20.lvl20", Effect::CrossFade, 500);
    EXPECT_EQ(myVars().currentLvl, 20);
}

TEST_F(Navigation, DraggingThePickerReachesTheLastWorld) {
    setProgress(1, 80);
    tap(at::menuX, at::chooseY);
    auto* tile8 = imageInScene("Images/titles/lvlSelect/8.png");
    ASSERT_NE(tile8, nullptr);
    float x, y;
    // Fills x and y with the place where the tile came to rest. The press must use them, as the
    // tile's position depends on how far the picker scrolled.
    ASSERT_TRUE(dragIntoView(tile8, 150, 60, 260, x, y));
    // The picker scrolls sideways only, so the tile keeps its height.
    EXPECT_NEAR(y, 150, 1);
    expectChange(press(x, y), "lvls.lvlSelect.select8", Effect::CrossFade, 500);
}

TEST_F(Navigation, WinScreenLeadsOnByFadeAndHomeBySlowCrossFade) {
    toLevelAndWin(4);
    ASSERT_EQ(scene(), "winning");
    // The win has already moved the current level from 4 to 5, and "next" enters that one.
    expectChange(press(at::nextX, at::nextY), "lvls.1-10.lvl5", Effect::Fade, 500);
    EXPECT_EQ(myVars().levelGoto, "lvls.1-10.lvl5");
    level()->win();
    settle();
    ASSERT_EQ(scene(), "winning");
    expectChange(press(at::menuBtnX, at::menuBtnY), "menu", Effect::CrossFade, 1500);
    // "play" then offers the level after the one won.
    expectChange(press(at::menuX, at::playY), "lvls.1-10.lvl6", Effect::CrossFade, 500);
}

TEST_F(Navigation, LoseScreenOffersTheSameLevelOrTheMenu) {
    myVars().currentLvl = 17;
    tap(at::menuX, at::playY);
    // There is no button to tap here, so the death itself is wrapped and its transition recorded.
    const Seen death = watch([&] { level()->die(); });
    expectChange(death, "tryAgain", Effect::CrossFade, 1000);
    // A death leaves the current level alone: 17 is offered again, here and later from the menu.
    expectChange(press(at::nextX, at::nextY), "lvls.11-20.lvl17", Effect::CrossFade, 500);
    EXPECT_EQ(myVars().levelGoto, "lvls.11-20.lvl17");
    level()->die();
    settle();
    expectChange(press(at::menuBtnX, at::menuBtnY), "menu", Effect::CrossFade, 1500);
    expectChange(press(at::menuX, at::playY), "lvls.11-20.lvl17", Effect::CrossFade, 500);
}

TEST_F(Navigation, RetryBouncesStraightBackIntoAFreshLevel) {
    myVars().currentLvl = 8;
    tap(at::menuX, at::playY);
    ASSERT_EQ(StubLevel::builds, 1);
    // The level fades out over 1000 ms into the empty bounce scene, which
    // goes on by itself as soon as it is shown: 1000 ms more.
    const Seen bounce = watchTap(at::retryX, at::retryY);
    // Both legs are measured as one change: 1000 + 1000 ms, ending in the level and not in the
    // bounce scene.
    expectChange(bounce, "lvls.1-10.lvl8", Effect::CrossFade, 2000);
    // Proves that the way led through the bounce scene, which is gone by now.
    EXPECT_EQ(e->scenes.previous(), "retry");
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->number, 8);
    // The second build shows that the level was made anew instead of being shown again as it was.
    EXPECT_EQ(StubLevel::builds, 2);
}

TEST_F(Navigation, RetryPrintsTheScreenOnceAtItsFirstLoad) {
    tap(at::menuX, at::playY);
    tap(at::retryX, at::retryY);
    settle();
    EXPECT_EQ(count("320"), 2);  // viewWidth and the viewable content width
    EXPECT_EQ(count("0"), 1);    // originX
    tap(at::retryX, at::retryY);
    settle();
    // Still one after a second retry, so the bounce scene was not loaded again.
    EXPECT_EQ(count("0"), 1);
}

TEST_F(Navigation, TheHudMenuReturnsAndPlayResumesThatLevel) {
    setProgress(1, 30);
    tap(at::menuX, at::chooseY);
    tap(260, 150);
    tap(259, 189);  // pad 6: level 16
    ASSERT_EQ(scene(), "lvls.11-20.lvl16");
    // Leaving a level from its HUD takes 1000 ms, between the 500 of the menu buttons and the 1500
    // of the win and lose screens.
    expectChange(watchTap(at::menuBtnX, at::menuBtnY), "menu", Effect::CrossFade, 1000);
    expectChange(press(at::menuX, at::playY), "lvls.11-20.lvl16", Effect::CrossFade, 500);
}

TEST_F(Navigation, ADoubleTapChangesSceneOnce) {
    tap(at::menuX, at::chooseY);
    // Second tap lands while the cross-fade runs: it must be ignored.
    kit->tap(100, 150);
    // Had either of these taps counted, or both, the final scene would tell: the first opens a
    // grid, and the second leads home.
    kit->tap(at::menuBtnX, at::menuBtnY);
    settle();
    EXPECT_EQ(scene(), "lvls.lvlSelect.select1");
}

TEST_F(Navigation, ALevelWithoutItsSceneSaysSoAndReturnsToTheMenu) {
    // SetUp has booted already, so these two settings need another boot to take effect.
    stubLevels = false;
    levelsLeftOut = {42};
    boot();
    myVars().currentLvl = 42;
    tap(at::menuX, at::playY);
    EXPECT_EQ(scene(), "lvls.41-50.lvl42");
    EXPECT_EQ(level(), nullptr);
    EXPECT_EQ(count("no scene for lvls.41-50.lvl42, back to the menu"), 1);
    // The kind is tested before the cast, since the scene holds objects other than texts.
    EXPECT_NE(findInScene([](eng::DisplayObject* o) {
                  return o->kind() == eng::ObjectKind::Text &&
                         static_cast<eng::Text*>(o)->text() == "Level 42 is not built yet.";
              }),
              nullptr);
    // Its screen takes taps: nothing beneath it can be pressed.
    tap(at::menuBtnX, at::menuBtnY);
    // The tap changed nothing. The way back is the screen's own timer, which has to fire within
    // the 4000 ms allowed below.
    EXPECT_EQ(scene(), "lvls.41-50.lvl42");
    EXPECT_TRUE(kit->waitForScene("menu", 4000));
    // The levels beside it keep their own scenes.
    myVars().currentLvl = 43;
    tap(at::menuX, at::playY);
    EXPECT_EQ(count("no scene for lvls.41-50.lvl43, back to the menu"), 0);
}

}  // namespace
}  // namespace shelltest
