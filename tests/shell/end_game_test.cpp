// The closing scene at checkpoints of its timeline.
#include "shell_fixture.h"

namespace shelltest {
namespace {

using game::myVars;

constexpr const char* kEnd = "Images/lvlImages/bar/End/";

// Each test starts at the closing scene, reached the way a player gets there: a saved skin is
// written before boot reads it, level 80 is entered from the menu and won.
class Closing : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        writeBox("Pref", R"({"wobiArrayNum": 7})");
        boot();
        setProgress(80, 80);
        tap(at::menuX, at::playY);
        ASSERT_NE(level(), nullptr);
        level()->win();
        // Steps one frame at a time so that t0 is taken on the first step that shows the scene.
        // Every checkpoint below counts from it.
        for (int i = 0; i < 10 && scene() != "endGame"; ++i) e->step();
        ASSERT_EQ(scene(), "endGame");
        t0 = e->nowMs();
        hero = imageInScene(myVars().wobiArray[1]);
        large = part("yselWobi.png");
        middle = part("lilyWobi.png");
        small = part("ounWobi.png");
        iris = part("mask.png");
        ASSERT_TRUE(hero && large && middle && small && iris);
    }
    eng::Image* part(const std::string& file) const { return imageInScene(std::string(kEnd) + file); }
    // Runs to an absolute time since t0, not for a duration. A time already past does nothing, so
    // checkpoints must be given in ascending order.
    void until(double t) {
        while (e->nowMs() - t0 < t) e->step();
    }
    // Looks the panel up afresh on each call and gives null while the scene does not hold it.
    eng::Image* panel(int i) const { return part("text" + std::to_string(i) + ".png"); }

    double t0 = 0;
    eng::Image *hero = nullptr, *large = nullptr, *middle = nullptr, *small = nullptr, *iris = nullptr;
};

TEST_F(Closing, FollowsItsTimeline) {
    // The hero is always the first skin, and the small companion is the one
    // figure drawn above the iris.
    EXPECT_EQ(myVars().wobiArrayNum, 7);
    // Children are drawn in order, so a higher index lies on top.
    eng::Group* view = e->scenes.currentScene()->view;
    size_t irisAt = 0, smallAt = 0;
    for (size_t i = 0; i < view->numChildren(); ++i) {
        if (view->child(i) == iris) irisAt = i;
        if (view->child(i) == small) smallAt = i;
    }
    EXPECT_GT(smallAt, irisAt);
    EXPECT_FLOAT_EQ(iris->xScale, 6);

    struct Check {
        double t;
        float heroX, heroY, largeX;
    };
    const Check walk[] = {
        {2000, -30, 525, 383},    {6000, 17.5f, 431, 383},  {9600, 40.5f, 281.5f, 383},
        {12600, 60, 226, 383},    {16500, 80, 226, 372.6f}, {18000, 85, 226, 341.5f},
        {20500, 100, 226, 300},   {22500, 142.5f, 226, 263.6f},
    };
    for (const Check& c : walk) {
        // The last step may overshoot the checkpoint a little, which the tolerance of 2 absorbs.
        until(c.t);
        EXPECT_NEAR(hero->x, c.heroX, 2) << "t " << c.t;
        EXPECT_NEAR(hero->y, c.heroY, 2) << "t " << c.t;
        EXPECT_NEAR(large->x, c.largeX, 2) << "t " << c.t;
    }
    // The figures turn 359 degrees per 6000 ms, the large one backwards.
    until(24000);
    // Rotation adds up instead of wrapping: 24000 / 6000 is 4 turns, so 1436 degrees. The
    // tolerance of 3 equals about 50 ms of turning.
    EXPECT_NEAR(hero->rotation, 359 * 4, 3);
    EXPECT_NEAR(large->rotation, -359 * 4, 3);
    EXPECT_NEAR(small->rotation, 359 * 4, 3);

    // The companions gathered where the iris closes.
    until(29000);
    EXPECT_NEAR(iris->xScale, 3.5f, 0.05f);
    EXPECT_NEAR(middle->x, 165, 0.5f);
    EXPECT_NEAR(small->x, 230, 0.5f);
    // The two small ones hop in opposite phase for good.
    for (double t = 29000; t < 33000; t += 130) {
        until(t);
        // Opposite phase keeps the sum constant: when one is at 217 the other is at 225, together
        // 442.
        EXPECT_NEAR(small->y + middle->y, 442, 0.6f) << "t " << t;
        EXPECT_GE(small->y, 216.9f);
        EXPECT_LE(small->y, 225.1f);
    }
    EXPECT_EQ(panel(1), nullptr);

    until(34200);
    EXPECT_NEAR(iris->xScale, 1, 0.01f);
    ASSERT_NE(panel(1), nullptr);
    ASSERT_NE(panel(3), nullptr);
    const struct {
        double t;
        float a1, a2, a3;
    } panels[] = {
        {36000, 0.5f, 0, 0}, {41000, 1, 0, 0},      {43500, 0.5f, 0.5f, 0}, {46000, 0, 1, 0},
        {49500, 0, 0.5f, 0.5f}, {55000, 0, 0, 1}, {60500, 0, 0, 0.5f},
    };
    for (const auto& p : panels) {
        // Neighbouring panels cross-fade: at 43500 panels 1 and 2 both stand at 0.5. The last one
        // fades out with nothing replacing it.
        until(p.t);
        EXPECT_NEAR(panel(1)->alpha, p.a1, 0.05f) << "t " << p.t;
        EXPECT_NEAR(panel(2)->alpha, p.a2, 0.05f) << "t " << p.t;
        EXPECT_NEAR(panel(3)->alpha, p.a3, 0.05f) << "t " << p.t;
    }
    EXPECT_EQ(scene(), "endGame");
    until(61400);
    // The scene name already reads "menu" while the transition still runs, hence the settle before
    // the final check.
    EXPECT_EQ(scene(), "menu");
    EXPECT_TRUE(e->scenes.inTransition());
    settle();
    EXPECT_EQ(myVars().currentLvl, 80);
}

TEST_F(Closing, TapsChangeNothing) {
    for (float x : {20.0f, 160.0f, 250.0f, 300.0f})
        for (float y : {25.0f, 240.0f, 435.0f}) kit->tap(x, y);
    until(30000);
    for (float x : {20.0f, 160.0f, 250.0f})
        for (float y : {25.0f, 240.0f, 435.0f}) kit->tap(x, y);
    EXPECT_EQ(scene(), "endGame");
    // Winning the last level skips the win screen, so no progress file appears.
    EXPECT_FALSE(boxExists("myData"));
}

TEST_F(Closing, LeavingStopsItsEndlessLoops) {
    // The menu takes over at about 61400, so this is well past the change.
    until(62500);
    settle();
    ASSERT_EQ(scene(), "menu");
    ms(100);
    // A hop loop that outlived its scene would still be counted here.
    EXPECT_EQ(e->tweens.count(), 0u);
}

}  // namespace
}  // namespace shelltest
