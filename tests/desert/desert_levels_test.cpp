// The Desert world played headless, as a player would: every level is won
// by its committed script at human pace, every way to die in it kills (the
// tutorial has none), and the Sand King's win opens the West world.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "game/lvls/1-10/desert.h"
#include "testing/level_harness.h"
#include "support/boss_corner.h"
#include "support/level_proof.h"
#include "support/level_proof_tests.h"
#include "game/lvls/lvlSelect/select.h"
#include "game/myvars.h"

namespace {

using level_test::LevelDeath;
using level_test::LevelWin;
using game::LevelHarness;
using game::PlayResult;
using game::SwipeScript;

using level_test::DeathCase;
using level_test::script;

std::unique_ptr<LevelHarness> harness(bool audio = false) {
    game::HarnessOptions o;
    o.audio = audio;
    return std::make_unique<LevelHarness>(o);
}

constexpr float kPlayLimitMs = 70000;

// --- Each level is won by its script, and every way to die kills ---------------------------

INSTANTIATE_TEST_SUITE_P(Desert, LevelWin,
                         ::testing::ValuesIn(level_test::winCases({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kPlayLimitMs, true)),
                         level_test::winCaseName);

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(
    Desert, LevelDeath,
    ::testing::Values(
        // Left alone, the hero sinks off every trail.
        DeathCase{"Level2FallsOffTheTrail", 2, "", W::OffPath}, DeathCase{"Level3FallsOffTheTrail", 3, "", W::OffPath},
        DeathCase{"Level4FallsOffTheTrail", 4, "", W::OffPath}, DeathCase{"Level5FallsOffTheTrail", 5, "", W::OffPath},
        DeathCase{"Level6FallsOffTheTrail", 6, "", W::OffPath}, DeathCase{"Level7FallsOffTheTrail", 7, "", W::OffPath},
        DeathCase{"Level8FallsOffTheTrail", 8, "", W::OffPath}, DeathCase{"Level9FallsOffTheTrail", 9, "", W::OffPath},
        // Scorpions kill on the trail itself.
        DeathCase{"Level7Scorpion", 7, "lvl7_scorpion.swipes", W::OnPath},
        DeathCase{"Level8Scorpion", 8, "lvl8_scorpion.swipes", W::OnPath},
        DeathCase{"Level9Scorpion", 9, "lvl9_scorpion.swipes", W::OnPath},
        // The Sand King's arena: the frame below the screen, the barrier, the boss.
        DeathCase{"Level10Frame", 10, "", W::Anywhere, 540},
        DeathCase{"Level10Barrier", 10, "lvl10_barrier.swipes", W::Anywhere, 250, 290},
        DeathCase{"Level10Boss", 10, "lvl10_boss.swipes", W::Anywhere, 400, 480}),
    level_test::deathCaseName);

// --- The tutorial: no path, no death -------------------------------------------------------

TEST(DesertTutorial, NoDeathTheHintsAndTheLateFlower) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(1));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* lvl = h->level();
    ASSERT_NE(lvl, nullptr);
    EXPECT_NE(lvl->object("firstHint"), nullptr);
    EXPECT_FALSE(lvl->flower()->body->isActive());

    PlayResult r = h->play({}, 4900);
    EXPECT_EQ(r.kind, PlayResult::Kind::Playing);
    EXPECT_NE(lvl->object("firstHint"), nullptr);
    EXPECT_EQ(lvl->object("secondHint"), nullptr);
    EXPECT_FALSE(lvl->object("instructionc")->isVisible);

    // At 5000 ms the second hint replaces the first and the flower opens.
    r = h->play({}, 5300);
    EXPECT_EQ(lvl->object("firstHint"), nullptr);
    EXPECT_NE(lvl->object("secondHint"), nullptr);
    EXPECT_TRUE(lvl->flower()->body->isActive());

    // Left alone the hero settles on the bottom wall, which shows the hint to lift off.
    r = h->play({}, 8000);
    EXPECT_EQ(r.kind, PlayResult::Kind::Playing);
    EXPECT_TRUE(lvl->object("instructionc")->isVisible);

    // Pushed down and left into the corner for a while: still in play, still on screen.
    SwipeScript corner;
    std::string error;
    ASSERT_TRUE(game::parseSwipeScript("at 8100 swipe 190 300 130 300 100\n"
                                       "at 8400 swipe 160 270 160 330 100\n"
                                       "at 8700 swipe 190 300 130 300 100\n"
                                       "at 9000 swipe 160 270 160 330 100\n",
                                       corner, error))
        << error;
    r = h->play(corner, 15000);
    EXPECT_EQ(r.kind, PlayResult::Kind::Playing);
    for (const game::TrackPoint& p : r.track) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.y, h->engine().screen.viewBottom);
    }
    EXPECT_TRUE(lvl->object("instructionc")->isVisible);

    // Leaving by the HUD takes the floating hint along.
    lvl->onHudButton("menu");
    ASSERT_TRUE(h->kit().waitForScene("menu", 3000));
    EXPECT_EQ(h->engine().display.floating().numChildren(), 0u);
}

TEST(DesertTutorial, TheFlowerWaitsForItsHint) {
    // Straight at the flower and resting on it: the win comes when it opens.
    auto h = harness();
    PlayResult r = h->playLevel(1, script("lvl1_early.swipes"), 20000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Won);
    EXPECT_GE(r.endMs, 4900);
    double firstOnFlower = -1;
    for (const game::TrackPoint& p : r.track)
        if (firstOnFlower < 0 && std::hypot(p.x - 290, p.y - 220) < 30) firstOnFlower = p.ms;
    EXPECT_GE(firstOnFlower, 0);
    EXPECT_LT(firstOnFlower, r.endMs - 300);
}

// --- The boss's win hands the game over to the West ---------------------------------------

TEST(DesertBoss, WinOpensTheWestAndHandsTheMusicToItsTrack) {
    auto h = harness(/*audio=*/true);
    game::MyVars& v = game::myVars();
    v.bgAudioOn = true;
    ASSERT_TRUE(h->enterLevel(10));
    eng::Audio& audio = *h->engine().audio;
    EXPECT_EQ(v.musicArrayNum, game::kBossTrack);
    EXPECT_EQ(audio.playing(eng::Audio::kMusicChannel), v.MusicArray[game::kBossTrack]);
    ASSERT_TRUE(h->tapTitleCard());

    PlayResult r = h->play(script("lvl10.swipes"), kPlayLimitMs);
    ASSERT_EQ(r.kind, PlayResult::Kind::Won) << game::resultName(r.kind) << " at " << r.endMs;
    EXPECT_EQ(v.musicArrayNum, 2);
    EXPECT_EQ(v.currentLvl, 11);
    EXPECT_EQ(v.highestLvl, 11);

    // The win screen saves the West's track with the progress, and the
    // West's music plays under it.
    ASSERT_TRUE(h->kit().waitForScene("winning", 6000));
    eng::Box saved(*h->engine().storage, "myData");
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.getInt("musicArrayNum"), 2);
    EXPECT_EQ(saved.getInt("currentLvl"), 11);
    EXPECT_EQ(saved.getInt("highestLvl"), 11);
    EXPECT_EQ(audio.playing(eng::Audio::kMusicChannel), v.MusicArray[2]);

    // The world picker opens the West's tile.
    ASSERT_TRUE(h->engine().scenes.gotoScene("chooselevel"));
    ASSERT_TRUE(h->kit().waitForScene("chooselevel", 3000));
    eng::DisplayObject* west = h->engine().display.stage().findByName(game::levelGridSceneId(2));
    ASSERT_NE(west, nullptr);
    EXPECT_TRUE(static_cast<bool>(west->onTap));
    eng::DisplayObject* industrial = h->engine().display.stage().findByName(game::levelGridSceneId(3));
    ASSERT_NE(industrial, nullptr);
    EXPECT_FALSE(static_cast<bool>(industrial->onTap));
}

TEST(DesertBoss, FlowerKeepsClearOfTheFrameOnTallScreens) {
    level_test::expectFlowerClearOfTheFrameOnTallScreens(game::desertLevel10);
}

}  // namespace
