// Start-up: the boxes loaded into myVars, the first music and the menu.
#include <fstream>
#include <sstream>

#include "game/music.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using game::myVars;

// Binary mode keeps the bytes as stored, for exact comparison. A missing file reads as an empty
// string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ShellTest, FirstRunShowsTheMenuWithDefaultsAndTheDesertTrack) {
    boot();
    EXPECT_EQ(scene(), "menu");
    const game::MyVars& v = myVars();
    EXPECT_EQ(v.currentLvl, 1);
    EXPECT_EQ(v.highestLvl, 1);
    EXPECT_EQ(v.musicArrayNum, 1);
    EXPECT_EQ(v.wobiArrayNum, 1);
    EXPECT_TRUE(v.bgAudioOn);
    EXPECT_FALSE(v.gameOn);
    // Start-up reads the boxes and writes none.
    EXPECT_FALSE(boxExists("myData"));
    EXPECT_FALSE(boxExists("Pref"));
    // The skip comes after the checks that need no sound, so those still count where the music
    // isn't built.
    if (!haveMusic()) GTEST_SKIP() << "no built music under WOBI_ASSET_ROOT";
    EXPECT_EQ(musicState(), eng::ChannelState::Playing);
    EXPECT_EQ(musicPlaying(), track(1));
    EXPECT_EQ(v.backgroundMusicChannel, eng::Audio::kMusicChannel);
    // A 4000 ms fade-in.
    ms(2000);
    // Half of the 4000 ms fade gives 0.5; the tolerance absorbs the frames boot() has already
    // stepped.
    EXPECT_NEAR(e->audio->effectiveVolume(1), 0.5f, 0.05f);
    ms(2100);
    EXPECT_NEAR(e->audio->effectiveVolume(1), 1.0f, 0.01f);
}

TEST_F(ShellTest, TheMenuComesWithoutATransition) {
    boot();
    // boot() steps only what the change needs: with no effect that is one
    // frame, and the menu is fully drawn at once.
    EXPECT_EQ(e->display.sceneFade(e->scenes.currentScene()->view), 1.0f);
    EXPECT_LE(e->frame(), 3);
}

// One pair of stored files and what myVars must hold after start-up. The rows fill the four
// numbers by position, so 35, 40, 4, 7 means currentLvl 35, highestLvl 40, musicArrayNum 4 and
// wobiArrayNum 7.
struct StoredCase {
    const char* name;
    const char* myData;  // nullptr = never written
    const char* pref;
    int currentLvl, highestLvl, musicArrayNum, wobiArrayNum;
    bool bgAudioOn;
    // Which stored files are kept aside (moved when unreadable, copied when
    // a value was rejected): before anything can write over them.
    bool myDataAside = false, prefAside = false;
};

class StoredBoxes : public ShellTest, public ::testing::WithParamInterface<StoredCase> {};

// Writes the files before boot(), since they are read at start-up. Whatever they hold, the game
// must still reach the menu.
TEST_P(StoredBoxes, LoadIntoMyVars) {
    const StoredCase& c = GetParam();
    if (c.myData) writeBox("myData", c.myData);
    if (c.pref) writeBox("Pref", c.pref);
    boot();
    const game::MyVars& v = myVars();
    EXPECT_EQ(v.currentLvl, c.currentLvl);
    EXPECT_EQ(v.highestLvl, c.highestLvl);
    EXPECT_EQ(v.musicArrayNum, c.musicArrayNum);
    EXPECT_EQ(v.wobiArrayNum, c.wobiArrayNum);
    EXPECT_EQ(v.bgAudioOn, c.bgAudioOn);
    EXPECT_EQ(scene(), "menu");
    // The suffix follows the full file name, giving myData.json.bad.
    EXPECT_EQ(std::filesystem::exists(boxPath("myData") + ".bad"), c.myDataAside);
    EXPECT_EQ(std::filesystem::exists(boxPath("Pref") + ".bad"), c.prefAside);
    // The copy must match the stored text byte for byte, whether the file was moved or copied.
    if (c.myDataAside && c.myData) {
        EXPECT_EQ(readFile(boxPath("myData") + ".bad"), c.myData);
    }
    if (c.prefAside && c.pref) {
        EXPECT_EQ(readFile(boxPath("Pref") + ".bad"), c.pref);
    }
    // With music off no channel is taken, so the handle stays 0 and nothing plays.
    if (!c.bgAudioOn) {
        EXPECT_EQ(v.backgroundMusicChannel, 0);
        EXPECT_EQ(musicState(), eng::ChannelState::Idle);
    } else if (haveMusic()) {
        EXPECT_EQ(musicPlaying(), track(c.musicArrayNum));
    }
}

// Levels are valid from 1 to 80 and wobiArrayNum from 1 to 21. currentLvl is also held to
// highestLvl after defaults are applied: in NumberAsTextIsKeptAside the text "23" is refused,
// highestLvl becomes 1, and the valid 20 drops to 1 with it. HugeNumber uses 2^32 + 1 and 2^32 +
// 2, which would turn into 1 and 2 if cut to 32 bits; expecting track 1 and a kept file shows they
// are refused instead. Whole values written as 25.0 or 2.5e1 are accepted, but 2.5 is not.
INSTANTIATE_TEST_SUITE_P(
    Startup, StoredBoxes,
    ::testing::Values(
        StoredCase{"Everything", R"({"currentLvl": 35, "highestLvl": 40, "musicArrayNum": 4})",
                   R"({"wobiArrayNum": 7, "bgAudioOn": false})", 35, 40, 4, 7, false},
        StoredCase{"MissingKeysKeepDefaults", R"({"highestLvl": 35})", R"({"wobiArrayNum": 3})", 1, 35, 1, 3, true},
        StoredCase{"BossTrackUnderTheMenu", R"({"musicArrayNum": 11})", nullptr, 1, 1, 11, 1, true},
        StoredCase{"OldWoodsCopyTrack", R"({"musicArrayNum": 9})", nullptr, 1, 1, 9, 1, true},
        // A bad value takes its own default; the keys beside it keep theirs.
        StoredCase{"OutOfRange", R"({"currentLvl": 0, "highestLvl": 81, "musicArrayNum": 13})",
                   R"({"wobiArrayNum": 22, "bgAudioOn": false})", 1, 1, 1, 1, false, true, true},
        StoredCase{"NegativeAndZero", R"({"currentLvl": -5, "highestLvl": 12, "musicArrayNum": 0})",
                   R"({"wobiArrayNum": 0})", 1, 12, 1, 1, true, true, true},
        StoredCase{"WrongTypes", R"({"currentLvl": "3", "highestLvl": 2.5, "musicArrayNum": true})",
                   R"({"wobiArrayNum": "2", "bgAudioOn": 1})", 1, 1, 1, 1, true, true, true},
        StoredCase{"HugeNumber", R"({"currentLvl": 4294967297, "musicArrayNum": 4294967298})", nullptr, 1, 1, 1,
                   1, true, true},
        StoredCase{"HugerThanAnInteger", R"({"highestLvl": 18446744073709551617, "currentLvl": 2})", nullptr,
                   1, 1, 1, 1, true, true},
        // Beyond a double: the library refuses the number, the file is unreadable.
        StoredCase{"BeyondADouble", R"({"currentLvl": 12, "highestLvl": 1e400})",
                   R"({"wobiArrayNum": 2E+309})", 1, 1, 1, 1, true, true, true},
        StoredCase{"WholeNumbersInAnyForm", R"({"currentLvl": 25.0, "highestLvl": 2.5e1, "musicArrayNum": 3.00})",
                   R"({"wobiArrayNum": 7.0})", 25, 25, 3, 7, true},
        StoredCase{"NumberAsTextIsKeptAside", R"({"currentLvl": 20, "highestLvl": "23"})", nullptr, 1, 1, 1, 1,
                   true, true},
        StoredCase{"CurrentAboveHighestIsHighest", R"({"currentLvl": 60, "highestLvl": 2})", nullptr, 2, 2, 1, 1,
                   true, true},
        StoredCase{"ClosingTrackIsNoWorldTrack", R"({"highestLvl": 80, "musicArrayNum": 12})", nullptr, 1, 80, 1,
                   1, true, true},
        StoredCase{"UpperEdgesAreValid", R"({"currentLvl": 80, "highestLvl": 80, "musicArrayNum": 11})",
                   R"({"wobiArrayNum": 21, "bgAudioOn": true})", 80, 80, 11, 21, true},
        StoredCase{"NotAnObject", "[1, 2, 3]", R"({"wobiArrayNum": 5})", 1, 1, 1, 5, true, true},
        StoredCase{"HalfWritten", R"({"currentLvl": 12, "highes)", R"({"bgAudioOn": false})", 1, 1, 1, 1, false,
                   true},
        StoredCase{"Empty", "", "", 1, 1, 1, 1, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An unreadable file is moved, so the original name is free afterwards and the defaults apply. The
// console has to name the box.
TEST_F(ShellTest, AnUnreadableBoxIsKeptAsideAndSaidSo) {
    writeBox("myData", "{\"currentLvl\": 12, \"highestLv");
    boot();
    EXPECT_EQ(myVars().currentLvl, 1);
    EXPECT_FALSE(boxExists("myData"));
    EXPECT_TRUE(std::filesystem::exists(boxPath("myData") + ".bad"));
    EXPECT_TRUE(said("myData"));
}

// The file parses here and only its value is out of range, so the message must name the key.
TEST_F(ShellTest, ABadValueIsNamedOnTheConsole) {
    writeBox("Pref", R"({"wobiArrayNum": 99})");
    boot();
    EXPECT_TRUE(said("wobiArrayNum"));
}

TEST_F(ShellTest, MusicOffLeavesTheChannelUnsetUntilOptionsTurnsItOn) {
    writeBox("Pref", R"({"bgAudioOn": false})");
    boot();
    EXPECT_EQ(myVars().backgroundMusicChannel, 0);
    // Operations on the empty handle do nothing.
    game::pauseMusic();
    game::pauseMusicIfOff();
    game::resumeMusic();
    game::stopMusic();
    EXPECT_EQ(musicState(), eng::ChannelState::Idle);
    EXPECT_EQ(myVars().backgroundMusicChannel, 0);
}

TEST_F(ShellTest, TheTableIsTheSameOnEveryUse) {
    boot();
    // Written through the function and read through game::m: both must be the same object, not two
    // copies.
    myVars().gameOn = true;
    EXPECT_TRUE(game::m.gameOn);
    EXPECT_EQ(&game::m, &myVars());
}

// Needs no boot(): the ids are in the table before an engine exists.
TEST_F(ShellTest, LevelIdsFollowTheirGroupOfTen) {
    const auto& levels = myVars().levels;
    EXPECT_EQ(levels[1], "lvls.1-10.lvl1");
    EXPECT_EQ(levels[10], "lvls.1-10.lvl10");
    EXPECT_EQ(levels[11], "lvls.11-20.lvl11");
    EXPECT_EQ(levels[45], "lvls.41-50.lvl45");
    EXPECT_EQ(levels[80], "lvls.71-80.lvl80");
    for (int n = 1; n <= game::kLevelCount; ++n) {
        // First level of the group, by integer division: 45 gives 10 * (44 / 10) + 1 = 41 and 80
        // gives 71. Without the - 1, level 10 would land in the group starting at 11.
        const int a = 10 * ((n - 1) / 10) + 1;
        std::ostringstream id;
        id << "lvls." << a << "-" << a + 9 << ".lvl" << n;
        EXPECT_EQ(levels[n], id.str());
    }
}

TEST_F(ShellTest, QuotesAreOurOwnAndPlenty) {
    EXPECT_GE(myVars().winningQuotes.size(), 20u);
    EXPECT_GE(myVars().losingQuotes.size(), 20u);
}

// On a screen taller than 2:3 the menu button moves into the top margin.
TEST_F(ShellTest, TallScreenKeepsButtonsAtTheirScreenEdgePlaces) {
    // At 320 points across, 1136 pixels make 568 points. The 480-point content is centred, leaving
    // 88 / 2 = 44 above it, so originY is -44.
    boot(640, 1136);
    EXPECT_FLOAT_EQ(e->screen.originY, -44);
    const eng::Image* bg = imageInScene("Images/mainScreen2.png");
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->height(), 568);
    tap(at::menuX, at::aboutY);
    ASSERT_EQ(scene(), "about");
    // The menu button's place, originY + 25 = -19, which lies above the content area.
    tap(250, -19);
    EXPECT_EQ(scene(), "menu");
}

}  // namespace
}  // namespace shelltest
