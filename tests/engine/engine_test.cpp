/*
 * Drives a whole headless engine from outside and checks its frame clock, the order of steps in a
 * frame, rendered pixels, window metrics, the save folder and the demo scene. Every test builds
 * its own Engine on the stack, so none depends on another. Where time has to pass, TestKit or
 * run() steps the engine, and injected input takes effect in the next frame stepped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/testkit.h"
#include "demo_scene.h"

using namespace eng;

namespace {

TEST(Engine, ClockCountsFramesNotTime) {
    Engine e(headlessConfig());
    TestKit kit(e);
    kit.frames(60);
    EXPECT_EQ(e.frame(), 60);
    EXPECT_DOUBLE_EQ(e.nowMs(), 1000.0);
    // At 60 frames a second, 500 ms is 30 frames: 60 + 30 = 90.
    kit.ms(500);
    EXPECT_EQ(e.frame(), 90);
}

// One frame runs input, timers, frame listeners and the scene change in
// that order.
TEST(Engine, FrameStepsRunInOrder) {
    Engine e(headlessConfig());
    TestKit kit(e);
    std::vector<std::string> order;
    struct Probe : Scene {
        std::vector<std::string>* order;
        void create() override { order->push_back("scene"); }
    };
    e.scenes.add("probe", [&] {
        auto s = std::make_unique<Probe>();
        s->order = &order;
        return s;
    });
    e.timers.after(10, [&] { order.push_back("timer"); });  // due in frame 1
    // The timer is not yet due here, since the clock still stands below 10 ms when timers are
    // looked at. It fires in the second frame, after the injected press.
    kit.frames(1);
    e.input.addTouchListener([&](const TouchEvent& t) {
        if (t.phase == TouchPhase::Began) order.push_back("input");
    });
    e.frameListeners.add("probe", [&] {
        // With nothing recorded yet it stays silent, so listeners running ahead of input and
        // timers would leave "frame" and "scene" out of the result.
        if (order.empty() || order.back() == "frame") return;
        order.push_back("frame");
        e.scenes.gotoScene("probe");
    });
    e.input.inject(TouchPhase::Began, 10, 10);
    kit.frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "frame", "scene"}));
}

TEST(Engine, PixelsOfTheRenderedFrameAreReadAtContentPoints) {
    Engine e(headlessConfig());
    Rect* r = e.display.newRect(&e.display.sceneLayer(), 80, 120, 100, 100);
    r->setFillColor(1, 0, 0);
    std::uint8_t px[4];
    ASSERT_TRUE(e.pixelAt(80, 120, px));
    EXPECT_GT(px[0], 200);
    EXPECT_LT(px[1], 50);
    ASSERT_TRUE(e.pixelAt(250, 400, px));
    EXPECT_LT(px[0], 50);
    const std::string png = e.storage->folder() + "/frame.png";
    EXPECT_TRUE(e.screenshot(png));
    EXPECT_TRUE(std::filesystem::exists(png));
}

TEST(Engine, ResizingTheWindowMovesTheMetrics) {
    Engine e(headlessConfig());
    EXPECT_FLOAT_EQ(e.screen.viewHeight, 480);
    e.resizeWindow(640, 1280);
    // The 320 point width fits at 2 pixels a point, so 1280 pixels show 640 points. The 160 beyond
    // 480 are split evenly, which puts the top at -80.
    EXPECT_FLOAT_EQ(e.screen.viewHeight, 640);
    EXPECT_FLOAT_EQ(e.screen.originY, -80);
}

TEST(Engine, TemporarySaveFolderGoesWithTheEngine) {
    std::string folder;
    {
        Engine e(headlessConfig());
        folder = e.storage->folder();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(e.config().seed, 12345u);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Engine, DemoSceneRunsHeadlessAndItsButtonWorks) {
    Engine e(headlessConfig());
    TestKit kit(e);
    game::registerDemo(e);
    ASSERT_TRUE(e.scenes.gotoScene("demo"));
    EXPECT_EQ(e.run(120), 0);
    EXPECT_EQ(kit.scene(), "demo");
    DisplayObject* hero = kit.find("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_GT(hero->x, 80) << "the swing tween runs";
    DisplayObject* button = kit.find("demoButton");
    ASSERT_NE(button, nullptr);
    kit.tap(button->x, button->y);
    EXPECT_TRUE(e.console.contains("demo button"));
}

}  // namespace
