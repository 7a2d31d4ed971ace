// HUD exits by kind, the floating HUD, and the boss and last-level variants
// of the win.
#include <gtest/gtest.h>

#include "game/lvls/core/level_globals.h"
#include "test_level.h"

namespace {

using coretest::CoreTest;
using game::HudExitKind;
using game::Outcome;

bool inTree(const eng::Group& g, const eng::DisplayObject* o) {
    for (size_t i = 0; i < g.numChildren(); ++i)
        if (g.child(i) == o) return true;
    return false;
}

// One harness serves all three kinds, so each pass enters the level again and must end with it
// gone. The kinds share every expectation except the two at once after a BossCleanup press.
TEST_F(CoreTest, EveryHudExitKindLeavesForThePressedButtonsScene) {
    for (HudExitKind kind : {HudExitKind::LeaveAndRemove, HudExitKind::LeaveOnly, HudExitKind::BossCleanup}) {
        SCOPED_TRACE(static_cast<int>(kind));
        game::LevelDef def = coretest::columnLevel();
        def.hudExitKind = kind;
        game::LevelScene& lvl = enter(def);
        ASSERT_TRUE(h->tapTitleCard());
        ms(300);
        const eng::ScreenMetrics& s = e().screen;
        // This spot, 70 in from the right edge, is the button that leads to "menu"; the tests that
        // want "retry" tap 26 in from the edge instead.
        h->kit().tap(s.viewRight - 70, s.originY + 25);
        EXPECT_FALSE(game::myVars().gameOn);
        EXPECT_EQ(game::levelGlobals().goHere, "menu");
        EXPECT_EQ(lvl.outcome(), Outcome::Left);
        if (kind == HudExitKind::BossCleanup) {
            EXPECT_FALSE(lvl.hero()->body->onCollision) << "the hero stops listening at once";
            // The angle is read after the press and compared three frames later, so a turning
            // tween that outlived the press would show as a difference.
            float turned = lvl.hero()->rotation;
            frames(3);
            EXPECT_EQ(lvl.hero()->rotation, turned) << "the level's tweens are cancelled";
        }
        ASSERT_TRUE(h->kit().waitForScene("menu", 3000));
        EXPECT_EQ(e().scenes.find(game::levelSceneId(coretest::kLevel)), nullptr);
    }
}

// Two exits compete here: the death leads to "tryAgain" by itself, and the press, 300 ms into the
// death animation, asks for "menu". The press has to win.
TEST_F(CoreTest, HudPressDuringTheDeathAnimationNeverShowsTheLoseScreen) {
    game::LevelScene& lvl = enter(coretest::columnLevel());
    ASSERT_TRUE(h->tapTitleCard());
    runWhile(Outcome::Playing, 15000);
    ASSERT_EQ(lvl.outcome(), Outcome::Died);
    ms(300);
    const eng::ScreenMetrics& s = e().screen;
    h->kit().tap(s.viewRight - 70, s.originY + 25);
    // The scene is looked at after every step, since a lose screen that showed briefly on the way
    // to the menu would be missed by a check at the end.
    bool sawTryAgain = false;
    for (int i = 0; i < 60 * 3; ++i) {
        e().step();
        sawTryAgain |= h->kit().scene() == "tryAgain";
    }
    EXPECT_FALSE(sawTryAgain);
    EXPECT_EQ(h->kit().scene(), "menu");
}

TEST_F(CoreTest, AFloatingHudStaysAboveTheSceneAndGoesWhenTheLevelLeaves) {
    game::LevelDef def = coretest::columnLevel();
    def.floatingHud = true;
    game::LevelScene& lvl = enter(def);
    eng::Group& floating = e().display.floating();
    eng::DisplayObject* card = lvl.titleCard();
    eng::DisplayObject* text = lvl.titleText();
    ASSERT_TRUE(inTree(floating, card));
    ASSERT_TRUE(inTree(floating, text));
    // Later children of a group are drawn over earlier ones, so the last index is the top.
    EXPECT_EQ(floating.child(floating.numChildren() - 1), card) << "the card lies above the HUD and the text";
    EXPECT_FALSE(inTree(*lvl.group(), card));
    ASSERT_TRUE(h->tapTitleCard());
    ms(700);
    const eng::ScreenMetrics& s = e().screen;
    h->kit().tap(s.viewRight - 26, s.originY + 23);
    frames(1);
    EXPECT_EQ(lvl.titleCard(), nullptr) << "removed as soon as the level starts to leave";
    for (size_t i = 0; i < floating.numChildren(); ++i)
        EXPECT_NE(floating.child(i)->ownerScene(), game::levelSceneId(coretest::kLevel));
}

TEST_F(CoreTest, ABossLevelHandsTheMusicOnAtItsWin) {
    game::LevelDef def = coretest::columnLevel();
    // The column's own flower at (40, 40) is out of reach. At (160, 300) it lies under the hero's
    // start at x 160, so the fall alone wins.
    def.flowerPosition = eng::Vec2{160, 300};
    def.isBoss = true;
    def.nextMusicIndex = 2;
    // Starting from 1 makes both changes visible: entry must replace it with the boss track, and
    // the win must then replace that with nextMusicIndex, 2.
    game::myVars().musicArrayNum = 1;
    game::LevelScene& lvl = enter(def);
    EXPECT_EQ(game::myVars().musicArrayNum, game::kBossTrack);
    ASSERT_TRUE(h->tapTitleCard());
    runWhile(Outcome::Playing, 15000);
    ASSERT_EQ(lvl.outcome(), Outcome::Won);
    EXPECT_EQ(game::myVars().musicArrayNum, 2);
}

TEST_F(CoreTest, TheLastLevelsOwnEndingRaisesNoCounter) {
    game::LevelDef def = coretest::columnLevel();
    def.flowerPosition = eng::Vec2{160, 300};
    def.winTarget = "endGame";
    int endings = 0;
    // This sequence takes over the whole ending, so it has to start the scene change itself:
    // gotoEndGame runs once the 300 ms fade is complete.
    def.winSequence = [&endings](game::LevelScene& s) {
        ++endings;
        s.bloom();
        s.engine->physics.pause();
        eng::TweenProps fade;
        fade.alpha = 0;
        s.endingTween(s.group(), fade, {.time = 300, .onComplete = [&s] { s.gotoEndGame(); }});
    };
    // With the highest level equal to the one played, an ordinary win would raise both counters
    // from 5 to 6; here both must stay at 5.
    game::myVars().highestLvl = coretest::kLevel;
    game::LevelScene& lvl = enter(def);
    ASSERT_TRUE(h->tapTitleCard());
    runWhile(Outcome::Playing, 15000);
    ASSERT_EQ(lvl.outcome(), Outcome::Won);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(game::myVars().currentLvl, coretest::kLevel);
    EXPECT_EQ(game::myVars().highestLvl, coretest::kLevel);
    EXPECT_TRUE(h->kit().waitForScene("endGame", 8000));
}

}  // namespace
