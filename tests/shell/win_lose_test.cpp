// The win screen's notices and rating prompt, the lose screen's quote.
#include <fstream>

#include "game/config.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using game::myVars;

// Boots in SetUp, so each test begins on the menu, and progress set in a test body is not replaced
// by the start-up loading.
class WinLose : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        boot();
    }
    // Must be called on the menu, as it taps the play button there. highestLvl is only ever
    // raised. A failed ASSERT leaves just this helper, so the calling test carries on after it.
    void winLevel(int n) {
        setProgress(n, std::max(n, myVars().highestLvl));
        tap(at::menuX, at::playY);
        ASSERT_NE(level(), nullptr);
        level()->win();
        settle();
        ASSERT_EQ(scene(), "winning");
    }
    // Takes the text object the scene search returns. The kind check makes the cast valid, and a
    // null result stays null for the caller to assert on.
    const eng::Text* quote() const {
        return static_cast<const eng::Text*>(
            findInScene([](eng::DisplayObject* o) { return o->kind() == eng::ObjectKind::Text; }));
    }
    // False without an asset root, which makes the tests that depend on drawn art skip.
    bool imageExists(const std::string& path) const {
        return !assetRoot.empty() && std::ifstream(assetRoot + "/" + path).good();
    }
};

struct WinCase {
    int won;
    bool notice, rating;
};

class WinScreen : public WinLose, public ::testing::WithParamInterface<WinCase> {};

// The unlock notice belongs to boss wins such as 10, 20 and 70, and the rating prompt to level 13;
// 1 and 79 show neither. The prompt takes the place of the quote, which exists but is hidden.
TEST_P(WinScreen, ShowsNoticeAndRatingAfterTheRightLevels) {
    const WinCase& c = GetParam();
    winLevel(c.won);
    EXPECT_EQ(myVars().currentLvl, c.won + 1);
    EXPECT_EQ(imageInScene("Images/lvlImages/bar/wobiUnlockTxt.png") != nullptr, c.notice);
    EXPECT_EQ(imageInScene("Images/lvlImages/bar/askRating.png") != nullptr, c.rating);
    EXPECT_EQ(imageInScene("Images/lvlImages/bar/ratingYesBtn.png") != nullptr, c.rating);
    ASSERT_NE(quote(), nullptr);
    EXPECT_EQ(quote()->isVisible, !c.rating);
    // With the prompt up the next button is gone: a tap there does nothing.
    if (c.rating) {
        tap(at::nextX, at::nextY);
        EXPECT_EQ(scene(), "winning");
    }
}

INSTANTIATE_TEST_SUITE_P(Wins, WinScreen,
                         ::testing::Values(WinCase{1, false, false}, WinCase{10, true, false},
                                           WinCase{13, false, true}, WinCase{20, true, false},
                                           WinCase{70, true, false}, WinCase{79, false, false}),
                         [](const auto& info) { return "won" + std::to_string(info.param.won); });

TEST_F(WinLose, ReplayedBossWinShowsTheNoticeAgain) {
    // The first win raises highestLvl to 21; the second sets currentLvl back to 20 and keeps 21,
    // so the notice can't depend on new progress.
    winLevel(20);
    tap(at::menuBtnX, at::menuBtnY);
    winLevel(20);
    EXPECT_NE(imageInScene("Images/lvlImages/bar/wobiUnlockTxt.png"), nullptr);
}

TEST_F(WinLose, QuoteIsARandomEntryOfItsList) {
    for (int i = 0; i < 12; ++i) {
        winLevel(3);
        ASSERT_NE(quote(), nullptr);
        const auto& list = myVars().winningQuotes;
        // The pick is random, so only membership in the list can be checked, over several rounds.
        EXPECT_NE(std::find(list.begin(), list.end(), quote()->text()), list.end());
        tap(at::menuBtnX, at::menuBtnY);
    }
}

TEST_F(WinLose, AOneEntryListAlwaysShowsThatEntry) {
    myVars().losingQuotes = {"only this"};
    for (int i = 0; i < 3; ++i) {
        tap(at::menuX, at::playY);
        level()->die();
        settle();
        ASSERT_NE(quote(), nullptr);
        EXPECT_EQ(quote()->text(), "only this");
        tap(at::menuBtnX, at::menuBtnY);
    }
}

// settle() isn't used here, because stepping through the whole cross-fade would use up part of the
// two seconds being measured.
TEST_F(WinLose, LoseQuoteFadesInOverTwoSecondsDespiteTheLevelLeaving) {
    tap(at::menuX, at::playY);
    level()->die();
    // Step until the lose screen is built, then time its quote.
    for (int i = 0; i < 5 && scene() != "tryAgain"; ++i) e->step();
    ASSERT_EQ(scene(), "tryAgain");
    const eng::Text* q = quote();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->alpha, 0.0f);
    // die() asked for a 1000 ms cross-fade, so the level leaves about halfway through the quote's
    // fade, when alpha should be near 0.5.
    ms(1000);  // the level's hide has run by now
    EXPECT_NEAR(q->alpha, 0.5f, 0.03f);
    ms(1000);
    EXPECT_NEAR(q->alpha, 1.0f, 0.001f);
    EXPECT_EQ(q->def().align, eng::TextAlign::Left);
    EXPECT_FLOAT_EQ(q->def().width, 280);
}

TEST_F(WinLose, LoseNextRebuildsTheLevelJustLost) {
    // die() doesn't change currentLvl, so the next button must build level 6 again.
    myVars().currentLvl = 6;
    tap(at::menuX, at::playY);
    const StubLevel* before = level();
    level()->die();
    settle();
    tap(at::nextX, at::nextY);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->number, 6);
    EXPECT_FALSE(level()->won);
    (void)before;
}

TEST_F(WinLose, RatingYesOpensTheStoreOnceAndGoesOn) {
    if (!imageExists("Images/lvlImages/bar/ratingYesBtn.png")) GTEST_SKIP() << "no rating art";
    // Winning 13 makes 14 the current level, the one that must open after the answer.
    winLevel(13);
    // The answers are matched by their drawn buttons (opaque pixels).
    tap(100, 330);
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], game::config::kStoreUrl);
    EXPECT_EQ(scene(), "lvls.11-20.lvl14");
}

TEST_F(WinLose, StoreAddressComesFromItsSetting) {
    if (!imageExists("Images/lvlImages/bar/ratingYesBtn.png")) GTEST_SKIP() << "no rating art";
    // Set after boot(), so the address has to be looked up later than start-up.
    setenv("WOBI_STORE_URL", "https://store.example/wobi", 1);
    winLevel(13);
    tap(100, 330);
    // Cleared before the checks: a failing ASSERT returns at once and would leave the variable set
    // for later tests in the same process.
    unsetenv("WOBI_STORE_URL");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], "https://store.example/wobi");
}

TEST_F(WinLose, RatingNoGoesOnWithoutTheStore) {
    if (!imageExists("Images/lvlImages/bar/ratingNoBtn.png")) GTEST_SKIP() << "no rating art";
    winLevel(13);
    tap(220, 330);
    EXPECT_TRUE(urls.empty());
    EXPECT_EQ(scene(), "lvls.11-20.lvl14");
}

TEST_F(WinLose, TheMenuButtonStaysReachableUnderTheRatingPrompt) {
    winLevel(13);
    tap(at::menuBtnX, at::menuBtnY);
    EXPECT_TRUE(urls.empty());
    EXPECT_EQ(scene(), "menu");
}

TEST_F(WinLose, WinScreenStopsPhysicsAndTheLoseScreenAtItsFirstLoad) {
    // Started by hand, since the stub levels run no physics of their own. It is started again
    // below because the win screen has just stopped it.
    e->physics.start();
    winLevel(2);
    EXPECT_FALSE(e->physics.running());
    tap(at::menuBtnX, at::menuBtnY);
    e->physics.start();
    tap(at::menuX, at::playY);
    level()->die();
    settle();
    EXPECT_FALSE(e->physics.running());
}

}  // namespace
}  // namespace shelltest
