// The music rule on the real mixer's channel 1.
#include "game/music.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using eng::ChannelState;
using game::myVars;

// Each test starts on the menu with the first track at full volume. The skip in SetUp also keeps
// the test body from running.
class Music : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        boot();
        if (!haveMusic()) GTEST_SKIP() << "no built music under WOBI_ASSET_ROOT";
        ms(4100);  // the start-up fade-in is over
    }
    // The volume set on the channel. A fade-in given to the track itself does not show here, only
    // in heard(), which is why tests that expect such a fade compare both.
    float volume() const { return e->audio->volume(1); }
    float heard() const { return e->audio->effectiveVolume(1); }
    // Taps the menu's play button, so the menu must be on screen. It sets the current level only
    // and leaves the highest level as it was.
    void play(int n) {
        myVars().currentLvl = n;
        tap(at::menuX, at::playY);
        ASSERT_NE(level(), nullptr);
    }
    // A rise from silence to full volume over 3000 ms, starting now.
    void expectRise() {
        // Must be called right after the rise begins, as a late call finds the volume above 0.1.
        // Half of 3000 ms gives 0.5, and the next 1600 ms end 100 ms past full volume. The clock
        // is 3100 ms further on afterwards.
        EXPECT_LT(volume(), 0.1f);
        ms(1500);
        EXPECT_NEAR(volume(), 0.5f, 0.08f);
        ms(1600);
        EXPECT_NEAR(volume(), 1.0f, 0.01f);
    }
};

TEST_F(Music, OrdinaryWinPausesUntilTheWinScreenIsLeft) {
    play(3);
    EXPECT_EQ(musicState(), ChannelState::Playing);
    level()->win();
    // The pause comes with the win itself, before any scene change has run.
    EXPECT_EQ(musicState(), ChannelState::Paused);
    settle();
    ASSERT_EQ(scene(), "winning");
    EXPECT_EQ(musicState(), ChannelState::Paused);
    // The kit's own tap returns while the scene change is still going on. The fixture's tap would
    // wait it out, and expectRise would miss the start of the rise.
    kit->tap(at::nextX, at::nextY);
    EXPECT_EQ(musicState(), ChannelState::Playing);
    EXPECT_EQ(musicPlaying(), track(1));
    expectRise();
}

TEST_F(Music, DeathPausesUntilTheLoseScreenIsLeft) {
    play(5);
    level()->die();
    settle();
    ASSERT_EQ(scene(), "tryAgain");
    EXPECT_EQ(musicState(), ChannelState::Paused);
    kit->tap(at::menuBtnX, at::menuBtnY);
    EXPECT_EQ(musicState(), ChannelState::Playing);
    expectRise();
}

TEST_F(Music, HudExitsAndMenusLeaveTheTrackAlone) {
    play(2);
    tap(at::retryX, at::retryY);
    settle();
    tap(at::menuBtnX, at::menuBtnY);
    tap(at::menuX, at::aboutY);
    tap(at::menuBtnX, at::menuBtnY);
    EXPECT_EQ(musicState(), ChannelState::Playing);
    EXPECT_EQ(musicPlaying(), track(1));
    // A restart anywhere on this route would have left a fade or a rise behind, so full loudness
    // shows that the track was never touched.
    EXPECT_NEAR(heard(), 1.0f, 0.01f);
}

// One tap on a level grid. The level follows from world and pad as (world - 1) * 10 + pad, so
// world 3 with pad 2 gives 22. The track restarts just when indexBefore and indexAfter differ.
struct GridCase {
    const char* name;
    int indexBefore, world, pad;
    int level, indexAfter;
    bool restarts;
};

class GridMusic : public Music, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridMusic, PadSwitchesToItsWorldsTrack) {
    const GridCase& c = GetParam();
    setProgress(1, 80);
    // Boot has already started track 1, so only the case that begins on the boss track has to
    // switch first.
    if (c.indexBefore != 1) {
        myVars().musicArrayNum = c.indexBefore;
        game::restartMusic();
        ms(3100);
    }
    ASSERT_TRUE(e->scenes.gotoScene("lvls.lvlSelect.select" + std::to_string(c.world)));
    settle();
    constexpr float pads[10][2] = {{61, 76},   {160, 76},  {259, 76},  {61, 189},  {160, 189},
                                   {259, 189}, {61, 301},  {160, 301}, {259, 301}, {160, 404}};
    // Pads count from 1 and the table from 0: pad 2 is the entry (160, 76). They run three to a
    // row, with the tenth alone in the middle of the last row.
    kit->tap(pads[c.pad - 1][0], pads[c.pad - 1][1]);
    // The track changes before the scene does.
    EXPECT_TRUE(e->scenes.inTransition() || e->scenes.changePending());
    EXPECT_EQ(myVars().currentLvl, c.level);
    EXPECT_EQ(myVars().musicArrayNum, c.indexAfter);
    EXPECT_EQ(musicPlaying(), track(c.indexAfter));
    if (c.restarts) {
        EXPECT_LT(heard(), 0.05f);  // a fresh 4000 ms fade-in
        ms(2000);
        // 2000 of the 4000 ms have passed, so the fade stands at half.
        EXPECT_NEAR(heard(), 0.5f, 0.06f);
    } else {
        EXPECT_NEAR(heard(), 1.0f, 0.01f);
    }
    settle();
    EXPECT_EQ(scene(), game::levelSceneId(c.level));
}

INSTANTIATE_TEST_SUITE_P(Music, GridMusic,
                         ::testing::Values(GridCase{"SameWorldPlaysOn", 1, 1, 3, 3, 1, false},
                                           GridCase{"OtherWorld", 1, 3, 2, 22, 3, true},
                                           GridCase{"FromTheBossTrack", 11, 1, 3, 3, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Music, BossWinHandsOverToTheNextWorld) {
    setProgress(10, 10);
    play(10);
    EXPECT_EQ(myVars().musicArrayNum, 11);
    EXPECT_EQ(musicPlaying(), track(11));
    expectRise();
    level()->win();
    // The index moves on at the win: level 10 ends world 1, so world 2's track is next, although
    // the channel is still paused.
    EXPECT_EQ(myVars().musicArrayNum, 2);
    EXPECT_EQ(musicState(), ChannelState::Paused);
    settle();
    ASSERT_EQ(scene(), "winning");
    // Hidden behind the win screen, the level started the West track.
    EXPECT_EQ(musicState(), ChannelState::Playing);
    EXPECT_EQ(musicPlaying(), track(2));
    // Long enough for a 3000 ms rise to finish behind the win screen. The silence that expectRise
    // then demands can only come from a new rise begun by the menu button.
    ms(3100);
    kit->tap(at::menuBtnX, at::menuBtnY);
    EXPECT_EQ(musicPlaying(), track(2));
    expectRise();
}

TEST_F(Music, AfterABossDeathTheBossTrackPlaysOnUntilOptionsOrAGrid) {
    setProgress(20, 20);
    play(20);
    level()->die();
    settle();
    ASSERT_EQ(scene(), "tryAgain");
    EXPECT_EQ(musicPlaying(), track(11));
    // Unlike an ordinary death, which leaves the channel paused on this screen.
    EXPECT_EQ(musicState(), ChannelState::Playing);
    tap(at::menuBtnX, at::menuBtnY);
    EXPECT_EQ(musicPlaying(), track(11));
    EXPECT_EQ(myVars().musicArrayNum, 11);

    tap(at::menuX, at::optionsY);
    // Lets a running rise end, so that the volume sampled below is steady and can be compared
    // exactly.
    ms(3100);
    tap(150, 145);  // the switch: off
    // Switching off stops the channel for good: it is idle, not paused, and switching on has to
    // start the track anew.
    EXPECT_EQ(musicState(), ChannelState::Idle);
    EXPECT_FALSE(myVars().bgAudioOn);
    EXPECT_EQ(count("false"), 1);
    const float before = volume();
    tap(150, 145);  // on again: the boss track from its start, no volume change
    EXPECT_EQ(count("true"), 1);
    EXPECT_EQ(musicState(), ChannelState::Playing);
    EXPECT_EQ(musicPlaying(), track(11));
    EXPECT_EQ(volume(), before);
    EXPECT_LT(heard(), 0.05f);
    ms(4100);
    // Once the 4000 ms fade-in is over, loudness equals the channel volume again.
    EXPECT_NEAR(heard(), before, 0.01f);
}

TEST_F(Music, MusicOffTouchesNothing) {
    tap(at::menuX, at::optionsY);
    tap(150, 145);
    ASSERT_FALSE(myVars().bgAudioOn);
    tap(at::menuBtnX, at::menuBtnY);
    setProgress(1, 40);
    play(4);
    level()->win();
    settle();
    tap(at::nextX, at::nextY);
    level()->die();
    settle();
    tap(at::menuBtnX, at::menuBtnY);
    ASSERT_TRUE(e->scenes.gotoScene("lvls.lvlSelect.select3"));
    settle();
    tap(61, 76);
    EXPECT_EQ(myVars().currentLvl, 21);
    // Pad 1 of world 3 gives level 21, but the index stays at 1. With music on, the same grid
    // would have moved it to 3.
    EXPECT_EQ(myVars().musicArrayNum, 1);
    EXPECT_EQ(musicState(), ChannelState::Idle);
}

TEST_F(Music, ClosingTrackPlaysOnceAtTheFirstClosingEvenWithMusicOff) {
    // Music off: the closing track still plays.
    tap(at::menuX, at::optionsY);
    tap(150, 145);
    tap(at::menuBtnX, at::menuBtnY);
    setProgress(80, 80);
    play(80);
    EXPECT_EQ(musicState(), ChannelState::Idle);
    level()->win();
    for (int i = 0; i < 10 && scene() != "endGame"; ++i) e->step();
    ASSERT_EQ(scene(), "endGame");
    EXPECT_EQ(musicState(), ChannelState::Playing);
    EXPECT_EQ(musicPlaying(), track(12));
    // The closing track begins silent on the very step that shows the scene, then rises over 3000
    // ms.
    EXPECT_EQ(volume(), 0.0f);
    ms(3100);
    EXPECT_NEAR(volume(), 1.0f, 0.01f);
    EXPECT_TRUE(kit->waitForScene("menu", 70000));
    EXPECT_EQ(myVars().currentLvl, 80);
    // With music off the next picker pauses it.
    if (musicState() == ChannelState::Playing) {
        tap(at::menuX, at::chooseY);
        EXPECT_EQ(musicState(), ChannelState::Paused);
        tap(at::menuBtnX, at::menuBtnY);
    }
}

TEST_F(Music, ASecondClosingStartsNoMusic) {
    setProgress(80, 80);
    play(80);
    level()->win();
    // The first closing has to be played through here, since only the second one is expected to
    // stay without music.
    EXPECT_TRUE(kit->waitForScene("menu", 75000));
    play(80);
    EXPECT_EQ(musicPlaying(), track(11));
    level()->win();
    for (int i = 0; i < 10 && scene() != "endGame"; ++i) e->step();
    ASSERT_EQ(scene(), "endGame");
    // Six seconds give a delayed start time to show itself.
    ms(6000);
    // Channel 1 stays as the level left it.
    EXPECT_EQ(musicState(), ChannelState::Paused);
    EXPECT_EQ(musicPlaying(), track(11));
}

}  // namespace
}  // namespace shelltest
