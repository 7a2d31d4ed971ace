// Progress is saved by the win screen, preferences by options, nothing else.
#include <fstream>
#include <sstream>

#include "shell_fixture.h"

namespace shelltest {
namespace {

using game::myVars;

// Saves are checked through the files they leave. "myData" holds progress and "Pref" the
// preferences, and each test watches which of the two appears.
class Saving : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        boot();
    }
    // A file that cannot be opened reads as an empty string, so callers check that it exists
    // first.
    std::string read(const std::string& box) const {
        std::ifstream in(boxPath(box));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Compares with the text of the file, so the exact spacing after the colon matters.
    void expectSavedProgress(int current, int highest, int music) {
        ASSERT_TRUE(boxExists("myData"));
        const std::string text = read("myData");
        EXPECT_NE(text.find("\"currentLvl\": " + std::to_string(current)), std::string::npos) << text;
        EXPECT_NE(text.find("\"highestLvl\": " + std::to_string(highest)), std::string::npos) << text;
        EXPECT_NE(text.find("\"musicArrayNum\": " + std::to_string(music)), std::string::npos) << text;
    }
    // Starts from the menu and plays the current level. A win on level 80 leads to the closing
    // scene, all others to the win screen.
    void winCurrent() {
        tap(at::menuX, at::playY);
        level()->win();
        settle();
    }
};

TEST_F(Saving, EachWinScreenEntrySavesProgressOnce) {
    setProgress(4, 9);
    winCurrent();
    // Level 4 was won, so 5 is saved as current. The highest level is already 9 and stays.
    expectSavedProgress(5, 9, 1);
    EXPECT_EQ(count("saved level and Music"), 1);
    EXPECT_FALSE(boxExists("Pref"));
    tap(at::menuBtnX, at::menuBtnY);
    winCurrent();
    expectSavedProgress(6, 9, 1);
    EXPECT_EQ(count("saved level and Music"), 2);
    // Leaving by "next" saves nothing more.
    forgetBoxes();
    tap(at::nextX, at::nextY);
    EXPECT_FALSE(boxExists("myData"));
}

TEST_F(Saving, OptionsSaveBothPreferencesAtEachChange) {
    setProgress(1, 20);
    tap(at::menuX, at::optionsY);
    // Merely opening the screen writes nothing.
    EXPECT_FALSE(boxExists("Pref"));
    tap(150, 145);  // music off
    ASSERT_TRUE(boxExists("Pref"));
    EXPECT_NE(read("Pref").find("\"bgAudioOn\": false"), std::string::npos);
    EXPECT_NE(read("Pref").find("\"wobiArrayNum\": 1"), std::string::npos);
    // Clears the earlier save, so that a file found after the next tap must be a new one.
    forgetBoxes();
    tap(230, 247.5f);  // skin 2
    ASSERT_TRUE(boxExists("Pref"));
    EXPECT_NE(read("Pref").find("\"wobiArrayNum\": 2"), std::string::npos);
    EXPECT_NE(read("Pref").find("\"bgAudioOn\": false"), std::string::npos);
    forgetBoxes();
    tap(230, 247.5f);  // the same skin again still saves
    EXPECT_TRUE(boxExists("Pref"));
    forgetBoxes();
    tap(280, 247.5f);  // skin 3, open from highest level 11
    EXPECT_TRUE(boxExists("Pref"));
    EXPECT_FALSE(boxExists("myData"));
    // Both survive a restart.
    shutdown();
    boot();
    EXPECT_FALSE(myVars().bgAudioOn);
    EXPECT_EQ(myVars().wobiArrayNum, 3);
}

TEST_F(Saving, ALockedSkinSavesNothing) {
    tap(at::menuX, at::optionsY);
    // The same tap picks skin 2 once progress is high enough. With fresh progress it is refused
    // and the choice stays at 1.
    tap(230, 247.5f);
    EXPECT_FALSE(boxExists("Pref"));
    EXPECT_EQ(myVars().wobiArrayNum, 1);
}

TEST_F(Saving, NothingElseEverSaves) {
    setProgress(1, 80);
    tap(at::menuX, at::aboutY);
    tap(at::menuBtnX, at::menuBtnY);
    tap(at::menuX, at::optionsY);
    tap(at::menuBtnX, at::menuBtnY);
    tap(at::menuX, at::chooseY);
    tap(260, 150);
    tap(61, 76);  // level 11 from its grid
    tap(at::retryX, at::retryY);
    settle();
    level()->die();
    settle();
    // "Next" on the lose screen enters level 11 again, so the tap after it is on the level's HUD.
    tap(at::nextX, at::nextY);
    tap(at::menuBtnX, at::menuBtnY);
    myVars().currentLvl = 80;
    winCurrent();  // the last level goes to the closing scene
    // The closing runs for about 61400 ms, so 75000 leaves room to reach the menu.
    EXPECT_TRUE(kit->waitForScene("menu", 75000));
    EXPECT_FALSE(boxExists("myData"));
    EXPECT_FALSE(boxExists("Pref"));
    EXPECT_EQ(count("saved level and Music"), 0);
}

TEST_F(Saving, AGridChoiceIsLostWithoutAWin) {
    setProgress(5, 5);
    winCurrent();  // saves 6 / 6
    tap(at::menuBtnX, at::menuBtnY);
    tap(at::menuX, at::chooseY);
    tap(100, 150);
    tap(160, 76);  // level 2
    // The grid changes the current level in memory only. The file still holds 6, which is what the
    // restart brings back.
    EXPECT_EQ(myVars().currentLvl, 2);
    shutdown();
    boot();
    EXPECT_EQ(myVars().currentLvl, 6);
    EXPECT_EQ(myVars().highestLvl, 6);
}

TEST_F(Saving, ReplayingAnEarlierLevelKeepsTheHighestLevel) {
    setProgress(5, 20);
    winCurrent();
    // The current level moves from 5 to 6, below the 20 already reached, so the highest level is
    // not lowered.
    expectSavedProgress(6, 20, 1);
}

TEST_F(Saving, ABossWinSavesTheNextWorldsTrack) {
    setProgress(30, 30);
    winCurrent();
    // Level 30 ends world 3: current and highest both become 31, and the index moves to 4 in time
    // to be saved with them.
    expectSavedProgress(31, 31, 4);
    shutdown();
    boot();
    EXPECT_EQ(myVars().musicArrayNum, 4);
}

}  // namespace
}  // namespace shelltest
