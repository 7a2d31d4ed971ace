// The test level played through the real physics, input and scene changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "test_level.h"

namespace {

using coretest::CoreTest;
using game::Outcome;

// The hero falls from piece A through the overlap into B and out of it.
TEST_F(CoreTest, CrossingOverlappingPiecesIsSafeLeavingTheLastKillsAtTheNextCheck) {
    game::LevelScene& lvl = enter(coretest::columnLevel());
    ASSERT_TRUE(h->tapTitleCard());
    size_t most = 0;
    int emptiedFrame = -1, frame = 0;
    while (lvl.outcome() == Outcome::Playing && frame < 60 * 15) {
        e().step();
        ++frame;
        // Sampled after every step because the overlap of the pieces, y 240 to 260, is crossed in
        // passing; a single later reading could miss the moment when both are touched.
        most = std::max(most, lvl.pathContactCount());
        // Both conditions are needed. A freshly entered level also has a contact count of 0 but
        // still reports onPath as true, so the count alone would mark a frame before the hero had
        // touched anything.
        if (emptiedFrame < 0 && lvl.pathContactCount() == 0 && !lvl.onPath()) {
            emptiedFrame = frame;
            EXPECT_EQ(lvl.outcome(), Outcome::Playing) << "not in the frame the contact ends";
        }
    }
    EXPECT_EQ(most, 2u) << "touched both pieces while crossing";
    ASSERT_EQ(lvl.outcome(), Outcome::Died);
    // The loop stops in the step that changes the outcome. If the last contact ends in step 100,
    // emptiedFrame is 100 and frame must be 101.
    EXPECT_EQ(frame, emptiedFrame + 1) << "the pending check kills in the next frame";
    // It died below piece B (bottom 330), clear of it by the hero's radius.
    EXPECT_GT(lvl.hero()->y, 330 + 29 - 3);
    ASSERT_TRUE(h->kit().waitForScene("tryAgain", 3000));
    EXPECT_EQ(game::myVars().currentLvl, coretest::kLevel);
}

TEST_F(CoreTest, AHazardKillsAtOnceAlsoOnThePath) {
    game::LevelDef def = coretest::columnLevel();
    // The hazard spans y 280 to 290, inside piece B's 240 to 330, so the hero meets it with path
    // still under it and only the hazard can be the cause of death.
    def.onBuild.belowGoal += [](game::LevelScene& s) { coretest::taggedBox(s, "object", 160, 285, 40, 10); };
    game::LevelScene& lvl = enter(def);
    ASSERT_TRUE(h->tapTitleCard());
    runWhile(Outcome::Playing, 15000);
    ASSERT_EQ(lvl.outcome(), Outcome::Died);
    EXPECT_GT(lvl.pathContactCount(), 0u) << "still on the path when it died";
    // runWhile stops on the step of the death, so y is still where the hero was hit. The hazard's
    // top at 280 less the radius of 29 gives 251, and 3 more allow for the movement of one step.
    EXPECT_LT(lvl.hero()->y, 285 - 5 - 29 + 3) << "died on first touching the hazard";
    EXPECT_FALSE(game::myVars().gameOn);
}

TEST_F(CoreTest, AWinRaisesTheCountersOnceAndLeadsToTheWinScreen) {
    game::LevelDef def = coretest::columnLevel();
    def.flowerPosition = eng::Vec2{160, 300};
    // Level 5 is made the highest so far, so this win has to raise both counters to 6.
    game::myVars().highestLvl = coretest::kLevel;
    game::LevelScene& lvl = enter(def);
    ASSERT_TRUE(h->tapTitleCard());
    runWhile(Outcome::Playing, 15000);
    ASSERT_EQ(lvl.outcome(), Outcome::Won);
    EXPECT_FALSE(game::myVars().gameOn);
    EXPECT_TRUE(lvl.flower()->isPlaying()) << "the flower blooms";
    EXPECT_EQ(game::myVars().currentLvl, coretest::kLevel + 1);
    EXPECT_EQ(game::myVars().highestLvl, coretest::kLevel + 1);
    ms(1500);
    EXPECT_EQ(h->kit().scene(), game::levelSceneId(coretest::kLevel)) << "the win animation runs 2000 ms";
    EXPECT_TRUE(h->kit().waitForScene("winning", 3000));
    EXPECT_EQ(e().scenes.find(game::levelSceneId(coretest::kLevel)), nullptr) << "the won level is discarded";
    // Read again after the scene change: a second raise during the animation or on leaving would
    // give 7.
    EXPECT_EQ(game::myVars().currentLvl, coretest::kLevel + 1);
}

TEST_F(CoreTest, ReplayingAnEarlierLevelKeepsTheHighestLevel) {
    game::LevelDef def = coretest::columnLevel();
    def.flowerPosition = eng::Vec2{160, 300};
    // Winning level 5 sets currentLvl to 6, which is below 40, so the highest level must not be
    // pulled down to it.
    game::myVars().highestLvl = 40;
    enter(def);
    ASSERT_TRUE(h->tapTitleCard());
    runWhile(Outcome::Playing, 15000);
    EXPECT_EQ(game::myVars().currentLvl, coretest::kLevel + 1);
    EXPECT_EQ(game::myVars().highestLvl, 40);
}

// A HUD press while the hero grows and fades: the level leaves by the HUD
// alone, the win screen is never shown, the counters stay raised.
TEST_F(CoreTest, HudPressDuringTheWinAnimationLeavesByTheHud) {
    game::LevelDef def = coretest::columnLevel();
    def.flowerPosition = eng::Vec2{160, 300};
    game::LevelScene& lvl = enter(def);
    ASSERT_TRUE(h->tapTitleCard());
    runWhile(Outcome::Playing, 15000);
    ASSERT_EQ(lvl.outcome(), Outcome::Won);
    // This is well inside the 2000 ms win animation, so the change to the win screen is still
    // pending when the button is pressed.
    ms(500);
    const eng::ScreenMetrics& s = e().screen;
    // Full volume is set by hand so that the low reading after the tap can only come from the exit
    // setting it down, not from a level left over from earlier.
    e().audio->setVolume(eng::Audio::kMusicChannel, 1);
    h->kit().tap(s.viewRight - 26, s.originY + 23);
    EXPECT_EQ(game::levelGlobals().goHere, "retry");
    // The music, paused by the win, rises again from silence on the way out.
    EXPECT_LT(e().audio->volume(eng::Audio::kMusicChannel), 0.1f);
    // The flags gather what each step shows, because "retry" is only passed through on the way to
    // the next level and would be gone by the end of the loop.
    bool sawWinning = false, sawRetry = false, sawNext = false;
    for (int i = 0; i < 60 * 4; ++i) {
        e().step();
        sawWinning |= h->kit().scene() == "winning";
        sawRetry |= h->kit().scene() == "retry";
        // The bounce goes on to the level that currentLvl names now.
        sawNext |= h->kit().scene() == game::levelSceneId(coretest::kLevel + 1);
    }
    EXPECT_TRUE(sawRetry);
    EXPECT_TRUE(sawNext);
    EXPECT_FALSE(sawWinning);
    EXPECT_EQ(game::myVars().currentLvl, coretest::kLevel + 1);
}

// Held as the scene's local state, so it shows whether that state starts anew with each build,
// while the test's own counter runs across builds.
struct Builds {
    int count = 0;
};

// Every entry builds the level afresh: leave by "retry" mid-play and come back.
TEST_F(CoreTest, EveryEntryRebuildsTheLevelFromItsInitialState) {
    game::LevelDef def = coretest::columnLevel();
    int builds = 0;
    def.onBuild.aboveHero += [&builds](game::LevelScene& s) {
        ++builds;
        s.local<Builds>().count += 1;
    };
    game::LevelScene* lvl = &enter(def);
    ASSERT_TRUE(h->tapTitleCard());
    ms(1500);
    // The swipe pushes the hero to the right, so that speed, angle and position all differ from
    // their initial values before the level is left. Without that, the checks after the return
    // would prove little.
    h->kit().swipe(100, 300, 200, 300, 100);
    ms(500);
    ASSERT_EQ(lvl->outcome(), Outcome::Playing);
    EXPECT_NE(lvl->hero()->y, def.heroStart.y);
    EXPECT_NE(lvl->hero()->rotation, 0);
    EXPECT_GT(lvl->pathContactCount(), 0u);

    const eng::ScreenMetrics& s = e().screen;
    h->kit().tap(s.viewRight - 26, s.originY + 23);
    ASSERT_TRUE(h->kit().waitForScene(game::levelSceneId(coretest::kLevel), 5000));
    // The level is asked for again because the earlier pointer belongs to the visit that has
    // ended.
    lvl = h->level();
    ASSERT_NE(lvl, nullptr);
    // Two builds in total but a local count of 1: the hook ran once per entry, and the second
    // entry did not inherit the first one's local state.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(lvl->local<Builds>().count, 1);
    EXPECT_EQ(lvl->outcome(), Outcome::Ready);
    EXPECT_FALSE(game::myVars().gameOn);
    EXPECT_EQ(lvl->hero()->x, def.heroStart.x);
    EXPECT_EQ(lvl->hero()->y, def.heroStart.y);
    EXPECT_EQ(lvl->hero()->rotation, 0);
    EXPECT_EQ(lvl->hero()->body->linearVelocity().x, 0);
    // A new level counts the hero as on the path before any contact exists; otherwise the path
    // rule could kill it before the first contact is reported.
    EXPECT_TRUE(lvl->onPath());
    EXPECT_EQ(lvl->pathContactCount(), 0u);
    EXPECT_FALSE(lvl->swipeState().isSwiping);
    EXPECT_TRUE(lvl->titleCard()->isVisible);
    EXPECT_EQ(lvl->titleCard()->alpha, 1);
    EXPECT_NE(lvl->titleText(), nullptr) << "the text removed after the first tap is back";
    EXPECT_EQ(game::myVars().currentLvl, coretest::kLevel);
}

// Until the card is tapped nothing moves, collides or pushes; then play starts.
TEST_F(CoreTest, TheTitleCardGatesSwipesAndCollisions) {
    game::LevelDef def = coretest::columnLevel();
    def.onBuild.aboveHero += [](game::LevelScene& s) {
        // The hazard lies on the hero's start, so the two overlap from the beginning and an
        // ungated collision would end the attempt during the wait.
        coretest::taggedBox(s, "object", s.def().heroStart.x, s.def().heroStart.y, 10, 10);
    };
    game::LevelScene& lvl = enter(def);
    // At 100 units this swipe is well over the length that counts, so only the title card can be
    // holding it back.
    h->kit().swipe(100, 300, 200, 300, 100);
    ms(1000);
    EXPECT_EQ(lvl.outcome(), Outcome::Ready);
    EXPECT_EQ(lvl.hero()->x, def.heroStart.x);
    EXPECT_EQ(lvl.hero()->y, def.heroStart.y);
    EXPECT_EQ(lvl.hero()->body->linearVelocity().x, 0);
    EXPECT_EQ(lvl.pathContactCount(), 0u) << "no collision before the tap";
    h->kit().tap(160, 240);
    EXPECT_EQ(lvl.outcome(), Outcome::Died) << "the hazard under the hero counts once play is on";
}

TEST_F(CoreTest, ASwipeBegunBeforeTheTapPushesNothing) {
    game::LevelScene& lvl = enter(coretest::columnLevel());
    // The same touch id, 7, joins the three phases into one swipe. Its Began comes before play and
    // its Moved and Ended after the tap, so the end finds no swipe under way.
    e().input.inject(eng::TouchPhase::Began, 100, 300, 7);
    frames(1);
    ASSERT_TRUE(h->tapTitleCard());
    e().input.inject(eng::TouchPhase::Moved, 200, 300, 7);
    frames(1);
    e().input.inject(eng::TouchPhase::Ended, 200, 300, 7);
    ms(500);
    EXPECT_EQ(lvl.hero()->body->linearVelocity().x, 0);
    EXPECT_FLOAT_EQ(lvl.hero()->x, 160);
    // The same swipe begun in play pushes right.
    h->kit().swipe(100, 300, 200, 300, 100);
    frames(2);
    EXPECT_GT(lvl.hero()->body->linearVelocity().x, 0);
}

TEST_F(CoreTest, TheTitleTextGoesHalfASecondAfterTheTap) {
    game::LevelScene& lvl = enter(coretest::columnLevel());
    ms(300);
    ASSERT_TRUE(h->tapTitleCard());
    // The two waits enclose the half second: at 400 ms the text must still exist, at 600 ms it
    // must be gone.
    ms(400);
    EXPECT_NE(lvl.titleText(), nullptr);
    ms(200);
    EXPECT_EQ(lvl.titleText(), nullptr);
    // Unlike the text, the card and its dim copy are only faded out; they still exist and can be
    // read after the tap.
    EXPECT_EQ(lvl.titleCard()->alpha, 0);
    EXPECT_EQ(lvl.dimCopy()->alpha, 0);
}

}  // namespace

namespace {

// Bodies removed while the hero touches them: a trip point that removes
// itself runs its branch once; a path piece taken away leaves the hero off
// the path.
TEST_F(CoreTest, RemovedBodiesEndTheirContactsSafely) {
    game::LevelDef def = coretest::columnLevel();
    // With piece A alone the contact count can be at most 1, so taking that piece away leaves the
    // hero without any path.
    def.pathPieces = {coretest::piece("pieceA")};
    def.onBuild.belowGoal += [](game::LevelScene& s) {
        // Kept under a name so that the branch can look the box up later. The lookup is tested for
        // null because the box may already have been removed.
        s.keep("trip", coretest::taggedBox(s, "trip", 160, 240, 10, 10));
    };
    game::ContactBranch trip;
    trip.tag = "trip";
    trip.action = [](game::LevelScene& s, const eng::CollisionEvent&) {
        // The count is the scene's local int, so a branch that ran again for the removed body
        // would leave 2.
        s.local<int>() += 1;
        if (eng::DisplayObject* t = s.object("trip")) t->removeSelf();
    };
    def.contactBranches = {trip};
    game::LevelScene& lvl = enter(def);
    ASSERT_TRUE(h->tapTitleCard());
    ms(2000);
    EXPECT_EQ(lvl.local<int>(), 1);
    ASSERT_EQ(lvl.outcome(), Outcome::Playing) << "the trip point's contact was never path";
    ASSERT_EQ(lvl.pathContactCount(), 1u);

    lvl.pathPieces()[0]->removeSelf();
    // The removal has to end the contact first, and the path check kills only in a frame after
    // that, so a few frames are stepped.
    frames(3);
    EXPECT_EQ(lvl.outcome(), Outcome::Died);
    // Piece A ends at 260, and with its radius of 29 the hero would clear it at 289. Being above
    // that shows that the removal ended the contact, not the fall.
    EXPECT_LT(lvl.hero()->y, 260 + 29) << "still over the place where the piece was";
}

}  // namespace

namespace {

TEST_F(CoreTest, TheHeroTurns359DegreesPerTurnUntilItsTagIsCancelled) {
    game::LevelDef def = coretest::columnLevel();
    // Without the path rule the hero may fall out of the column and still live, which lets the
    // spin run for the full 8 seconds.
    def.pathRule = false;
    def.heroSpinTag = "killme";
    game::LevelScene& lvl = enter(def);
    ASSERT_TRUE(h->tapTitleCard());
    ms(8000);
    // Two turns of 359 make 718. The tolerance of 1 is tight enough to tell this from two full
    // circles, 720.
    EXPECT_NEAR(lvl.hero()->rotation, 2 * 359, 1.0);
    e().tweens.cancelTag("killme");
    float stopped = lvl.hero()->rotation;
    ms(500);
    EXPECT_EQ(lvl.hero()->rotation, stopped);
}

}  // namespace
