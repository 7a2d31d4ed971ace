// Swipe scripts and the level-proof harness that plays them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "testing/script_recorder.h"
#include "testing/swipe_script.h"
#include "test_level.h"

namespace {

using game::PlayResult;

TEST(SwipeScript, ReadsActionsAndComments) {
    game::SwipeScript s;
    std::string error;
    ASSERT_TRUE(game::parseSwipeScript("# a level\n"
                                       "at 0 swipe 100 300 100 200 120   # up\n"
                                       "\n"
                                       "at 400 tap 294 23\n",
                                       s, error))
        << error;
    ASSERT_EQ(s.actions.size(), 2u);
    EXPECT_EQ(s.actions[0].kind, game::ScriptAction::Kind::Swipe);
    EXPECT_EQ(s.actions[0].y1, 200);
    EXPECT_EQ(s.actions[0].duration, 120);
    EXPECT_EQ(s.actions[1].kind, game::ScriptAction::Kind::Tap);
    EXPECT_EQ(s.actions[1].at, 400);
    EXPECT_EQ(s.actions[1].line, 4);

    game::SwipeScript again;
    ASSERT_TRUE(game::parseSwipeScript(game::formatSwipeScript(s), again, error)) << error;
    // Compares the written text instead of the structs: comments and blank lines are lost on the
    // first pass, and after that reading and writing must change nothing.
    EXPECT_EQ(game::formatSwipeScript(again), game::formatSwipeScript(s));
}

TEST(SwipeScript, RefusesBadLinesWithTheirNumber) {
    // Each entry is broken in one place. In the entries with two lines the first line is good and
    // the second is bad, and the expected line number below relies on that.
    const char* bad[] = {
        "swipe 1 2 3 4 5",            // no time
        "at 10 swipe 1 2 3 4",        // no duration
        "at 10 poke 1 2",             // unknown action
        "at 10 tap 1 2 3",            // too much
        "at -5 tap 1 2",              // negative time
        "at 100 tap 1 2\nat 50 tap 1 2",  // out of order
        "at nan tap 1 2",
        "at 0 tap 1 2\nat 10 tap inf 2",  // on line 2
        "at 0 swipe 1 2 3 4 -nan",
        "at 0 tap 1e40 2",                  // beyond any number the game holds
        "at 0 tap 1x 2",
        "at 0 swipe 100 100 200 200 3e10",  // no hand swipes for a year
        "at 0 swipe 100 100 200 200 5001",
        "at 0 \x01\xfe\xff\x1b[2J tap 1 2",  // raw bytes
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        game::SwipeScript s;
        std::string error;
        EXPECT_FALSE(game::parseSwipeScript(text, s, error));
        const int line = std::string(text).find('\n') == std::string::npos ? 1 : 2;
        EXPECT_EQ(error.rfind("line " + std::to_string(line) + ": ", 0), 0u) << error;
        // Taken as unsigned because bytes such as 0xfe could be negative as plain char. Only
        // printable ASCII may appear, so an escape sequence in a script never reaches the terminal
        // through its error message.
        for (unsigned char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "echoed byte " << int(c);
    }
    game::SwipeScript s;
    std::string error;
    // The limit itself is allowed: 5000 passes where 5001 was refused above.
    EXPECT_TRUE(game::parseSwipeScript("at 0 swipe 100 100 200 200 5000", s, error)) << error;
}

TEST(SwipeScript, ASwipeLongerThanAPersonsIsRefusedBeforePlay) {
    // Made in code, so never read: the pace check catches it.
    game::SwipeScript s;
    // The parser refuses this same duration of 3e10, so the action is built directly to reach the
    // second check.
    s.actions.push_back({game::ScriptAction::Kind::Swipe, 0, 100, 100, 200, 200, 3e10f, 0});
    std::string error;
    EXPECT_FALSE(game::checkHumanPace(s, error));
    EXPECT_NE(error.find("longer than a person's"), std::string::npos) << error;
}

TEST(SwipeScript, HumanPaceIsAQuarterSecondBetweenSwipes) {
    game::SwipeScript s;
    std::string error;
    // The gap runs from start to start: 0 to 250 passes although the first swipe ends at 100, only
    // 150 ms earlier. The tap between them is not held to the gap.
    ASSERT_TRUE(game::parseSwipeScript("at 0 swipe 1 1 1 60 100\nat 100 tap 5 5\nat 250 swipe 1 1 1 60 100\n", s,
                                       error));
    EXPECT_TRUE(game::checkHumanPace(s, error)) << error;
    ASSERT_TRUE(game::parseSwipeScript("at 0 swipe 1 1 1 60 100\nat 249 swipe 1 1 1 60 100\n", s, error));
    EXPECT_FALSE(game::checkHumanPace(s, error));
    // The blame falls on the later swipe, the one that came too soon.
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

using coretest::CoreTest;

TEST_F(CoreTest, HarnessPlaysAScriptToItsEnd) {
    game::LevelDef def = coretest::columnLevel();
    // Set straight below the hero's starting x of 160, so the fall itself leads to the goal.
    def.flowerPosition = eng::Vec2{160, 300};
    h->addLevel(def);
    game::SwipeScript s;
    std::string error;
    // Two pushes down, then wait for the flower below.
    ASSERT_TRUE(game::parseSwipeScript("at 100 swipe 60 100 60 200 100\nat 400 swipe 60 100 60 200 100\n", s, error));
    PlayResult won = h->playLevel(coretest::kLevel, s, 20000);
    ASSERT_EQ(won.kind, PlayResult::Kind::Won) << won.error;
    ASSERT_FALSE(won.track.empty());
    EXPECT_EQ(won.track.front().x, 160);
    EXPECT_GT(won.track.back().y, won.track.front().y);
    // The win has to come after the second swipe has begun, so both pushes are part of the play.
    EXPECT_GT(won.endMs, 400);
    // The end and the track share one clock, and the last sample may lie at most a millisecond
    // before the end.
    EXPECT_LT(won.endMs, won.track.back().ms + 1);

    // The same script without the flower in the way ends in the fall.
    game::myVars().currentLvl = coretest::kLevel;
    // The same level number is registered again, now with the flower in its usual place. The win
    // raised currentLvl, which is why it is set back first.
    h->addLevel(coretest::columnLevel());
    PlayResult died = h->playLevel(coretest::kLevel, s, 20000);
    EXPECT_EQ(died.kind, PlayResult::Kind::Died);
    // Without the flower to stop the play, the hero goes on for longer before it dies.
    EXPECT_GT(died.endMs, won.endMs);
}

TEST_F(CoreTest, HarnessRefusesAScriptFasterThanAPerson) {
    h->addLevel(coretest::columnLevel());
    game::SwipeScript s;
    std::string error;
    // The script reads without complaint, since the parser does not judge pace. The 200 ms between
    // the swipes are refused only when the level is to be played.
    ASSERT_TRUE(game::parseSwipeScript("at 0 swipe 60 100 60 200 50\nat 200 swipe 60 100 60 200 50\n", s, error));
    PlayResult r = h->playLevel(coretest::kLevel, s);
    EXPECT_EQ(r.kind, PlayResult::Kind::Refused);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(CoreTest, HarnessReportsStillPlayingAtTheTimeLimit) {
    game::LevelDef def = coretest::columnLevel();
    // With no swipes at all the hero soon leaves the path; switching the rule off keeps that from
    // ending the play before the limit.
    def.pathRule = false;
    h->addLevel(def);
    PlayResult r = h->playLevel(coretest::kLevel, {}, 1000);
    EXPECT_EQ(r.kind, PlayResult::Kind::Playing);
    // Play advances in whole frames, so it can stop up to one frame away from the limit.
    EXPECT_NEAR(r.endMs, 1000, eng::Engine::kFrameMs);
}

// What the recorder writes of a played script plays the same way again.
TEST_F(CoreTest, RecordedTouchesGiveBackTheScript) {
    game::LevelDef def = coretest::columnLevel();
    def.pathRule = false;
    h->addLevel(def);
    game::SwipeScript played;
    std::string error;
    ASSERT_TRUE(game::parseSwipeScript("at 100 swipe 60 100 60 200 100\n"
                                       "at 400 tap 80 400\n"
                                       "at 700 swipe 200 300 120 310 250\n",
                                       played, error));
    game::ScriptRecorder recorder(e());
    ASSERT_TRUE(h->enterLevel(coretest::kLevel));
    ASSERT_TRUE(h->tapTitleCard());
    // Recorded times count from the start of play, as script times do; without this start they
    // could not be compared with the script.
    recorder.start(h->playStartMs());
    // The last swipe ends at 700 + 250 = 950 ms, so 1500 ms leaves time for its release to be
    // recorded.
    h->play(played, 1500);
    const auto& got = recorder.script().actions;
    ASSERT_EQ(got.size(), played.actions.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        const game::ScriptAction& a = played.actions[i];
        EXPECT_EQ(got[i].kind, a.kind);
        // Touches are delivered frame by frame, so times may be off by up to a frame, while the
        // positions below must match exactly.
        EXPECT_NEAR(got[i].at, a.at, eng::Engine::kFrameMs);
        EXPECT_NEAR(got[i].duration, a.duration, eng::Engine::kFrameMs);
        EXPECT_EQ(got[i].x0, a.x0);
        EXPECT_EQ(got[i].y1, a.y1);
    }
}

}  // namespace

namespace {

TEST(LevelHarnessPictures, WritesAFrameEveryNFramesWithThePathDrawn) {
    // The process id keeps test runs going on side by side out of each other's folder. Anything
    // left under the same name is cleared first because every picture in it is counted below.
    std::string dir = ::testing::TempDir() + "/core_frames_" + std::to_string(getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    game::HarnessOptions o;
    o.pngEvery = 30;
    o.pngDir = dir;
    game::LevelHarness h(o);
    // This test does without the CoreTest fixture, so it names the flower's pictures itself,
    // before the level is built.
    game::myVars().lilyImg = coretest::data("lily.png");
    game::myVars().lilyUL = coretest::data("lilyUL.png");
    game::LevelDef def = coretest::columnLevel();
    def.pathRule = false;
    h.addLevel(def);
    game::PlayResult r = h.playLevel(coretest::kLevel, {}, 1000);
    ASSERT_EQ(r.kind, game::PlayResult::Kind::Playing) << r.error;
    int pngs = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir)) pngs += f.path().extension() == ".png";
    // The count follows from pngEvery, the play time and the frame rate together: one picture
    // every 30 frames gives two in 1000 ms.
    EXPECT_EQ(pngs, 2);
    // Piece A drawn at its natural size about the centre: sand inside its rim.
    std::uint8_t px[4];
    // Read from the engine after play has ended, so it shows the last frame drawn. Only red, green
    // and blue are compared.
    ASSERT_TRUE(h.engine().pixelAt(150, 140, px));
    EXPECT_EQ(px[0], 222);
    EXPECT_EQ(px[1], 190);
    EXPECT_EQ(px[2], 120);
    std::filesystem::remove_all(dir);
}

}  // namespace
