/*
 * Feeds presses, moves and releases into a headless engine and checks who hears of them. A touch
 * is offered to the objects under the finger from the top down, and whoever takes the press also
 * gets the later phases; if none does, the screen-wide listeners get them. Taps are judged
 * separately, by how far the finger strayed. The fixture logs phases for one pad and for the
 * screen, so a test compares the two logs after stepping frames, because queued input is handled
 * only when a frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/testkit.h"

using namespace eng;

namespace {

const char* phaseName(TouchPhase p) {
    switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

// A 100 x 100 pad centred at (160, 100) that records its touches, and a
// screen-wide listener that records the rest.
struct InputFixture : ::testing::Test {
    // Must stay declared before kit, which is built from a reference to it.
    Engine e{headlessConfig()};
    TestKit kit{e};
    Rect* pad = nullptr;
    // The pad's answer to a touch: true claims it, false lets the search go on. Tests flip it
    // between swipes.
    bool padTakes = true;
    std::vector<std::string> padSaw, screenSaw;
    TouchEvent lastScreen;

    void SetUp() override {
        pad = e.display.newRect(&e.display.sceneLayer(), 160, 100, 100, 100);
        pad->myName = "pad";
        pad->onTouch = [this](const TouchEvent& t) {
            padSaw.push_back(phaseName(t.phase));
            return padTakes;
        };
        e.input.addTouchListener([this](const TouchEvent& t) {
            screenSaw.push_back(phaseName(t.phase));
            lastScreen = t;
        });
    }
};

using Phases = std::vector<std::string>;

// One swipe from (x0, y0) to (x1, y1), with the phases the pad and the screen should log for the
// given answer.
struct RouteCase {
    const char* name;
    float x0, y0, x1, y1;
    bool padTakes;
    Phases pad, screen;
};

TEST_F(InputFixture, TouchGoesToTheObjectThatTakesItElseToTheScreen) {
    // A swipe lasting two frames gives one press, two moves and one release.
    const Phases all{"began", "moved", "moved", "ended"};
    // The pad covers x 110 to 210 and y 50 to 150, so the first two swipes end well outside it.
    // The taken one still reports every phase to the pad, while a pad that declines sees the press
    // and nothing more.
    const RouteCase cases[] = {
        {"on the pad, taken", 160, 100, 300, 300, true, all, {}},
        {"on the pad, declined", 160, 100, 300, 300, false, {"began"}, all},
        {"elsewhere", 160, 400, 160, 300, true, {}, all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        padSaw.clear();
        screenSaw.clear();
        padTakes = c.padTakes;
        kit.swipe(c.x0, c.y0, c.x1, c.y1, 2 * Engine::kFrameMs);
        EXPECT_EQ(padSaw, c.pad);
        EXPECT_EQ(screenSaw, c.screen);
    }
    // These read the last touch the screen got, so they rely on the "elsewhere" case staying last
    // in the table.
    EXPECT_FLOAT_EQ(lastScreen.xStart, 160);
    EXPECT_FLOAT_EQ(lastScreen.yStart, 400);
    EXPECT_FLOAT_EQ(lastScreen.y, 300);
}

TEST_F(InputFixture, TouchFallsToTheNextObjectBelowWhenTheTopOneDeclines) {
    // Made after the pad in the same layer, so it lies above it and is asked first.
    Rect* top = e.display.newRect(&e.display.sceneLayer(), 160, 100, 40, 40);
    int topBegan = 0;
    top->onTouch = [&](const TouchEvent& t) {
        topBegan += t.phase == TouchPhase::Began;
        return false;
    };
    kit.tap(160, 100);
    EXPECT_EQ(topBegan, 1);
    EXPECT_EQ(padSaw, (Phases{"began", "ended"}));
    EXPECT_TRUE(screenSaw.empty());
    EXPECT_TRUE(static_cast<bool>(top->onTouch)) << "handler put back after the search";
}

struct TapCase {
    const char* name;
    std::vector<std::pair<float, float>> path;  // press, moves..., release
    bool taps;
};

TEST_F(InputFixture, ShortPressIsATapButADragIsNot) {
    // Leaves the pad with a tap handler alone, so its logging touch handler cannot claim the
    // press.
    pad->onTouch = nullptr;
    int taps = 0;
    pad->onTap = [&](const TapEvent& t) {
        ++taps;
        EXPECT_EQ(t.target, pad);
        return true;
    };
    // The wobble strays about 6.4 points (5 across, 4 down) and still taps. "Drag out and back"
    // releases exactly where it pressed, but was 30 points away in between, so the farthest stray
    // counts and not the end point. Both drags stay on the pad, so leaving it is not what spoils
    // the tap.
    const TapCase cases[] = {
        {"still", {{150, 100}, {150, 100}}, true},
        {"small wobble", {{150, 100}, {155, 104}, {153, 100}}, true},
        {"drag", {{150, 100}, {190, 100}}, false},
        {"drag out and back", {{150, 100}, {150, 130}, {150, 100}}, false},
        {"press elsewhere", {{150, 300}, {150, 300}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        taps = 0;
        for (size_t i = 0; i < c.path.size(); ++i) {
            // The first point presses, the last releases and those between move; a path of two
            // points has no move at all.
            TouchPhase ph = i == 0 ? TouchPhase::Began : i + 1 == c.path.size() ? TouchPhase::Ended : TouchPhase::Moved;
            e.input.inject(ph, c.path[i].first, c.path[i].second);
            kit.frames(1);
        }
        EXPECT_EQ(taps, c.taps ? 1 : 0);
    }
}

TEST_F(InputFixture, TopmostTapHandlerThatAcceptsTakesTheTap) {
    pad->onTouch = nullptr;
    std::vector<std::string> order;
    pad->onTap = [&](const TapEvent&) {
        order.push_back("pad");
        return true;
    };
    // A picture without a handler never blocks; a handler refusing passes on.
    e.display.newRect(&e.display.sceneLayer(), 160, 100, 100, 100);
    Rect* refuses = e.display.newRect(&e.display.sceneLayer(), 160, 100, 50, 50);
    refuses->onTap = [&](const TapEvent&) {
        order.push_back("refuses");
        return false;
    };
    kit.tap(160, 100);
    EXPECT_EQ(order, (std::vector<std::string>{"refuses", "pad"}));
}

TEST_F(InputFixture, ListenersMayRemoveThemselvesAndUnmatchedPhasesAreDropped) {
    ListenerId self = 0;
    int calls = 0;
    // Captured by reference because the id is known only once addTouchListener returns; a copy
    // would still hold 0.
    self = e.input.addTouchListener([&](const TouchEvent&) {
        ++calls;
        e.input.removeTouchListener(self);
    });
    e.input.inject(TouchPhase::Moved, 10, 400);  // no press seen: dropped
    e.input.inject(TouchPhase::Ended, 10, 400);
    kit.frames(1);
    EXPECT_TRUE(screenSaw.empty());
    kit.tap(10, 400);
    // The tap has two phases but the listener left during the first. The fixture's own listener
    // must still get both, so removal in mid-delivery may not skip a neighbour.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(screenSaw, (Phases{"began", "ended"}));
}

TEST_F(InputFixture, RemovedOwnerGetsNoMorePhases) {
    e.input.inject(TouchPhase::Began, 160, 100);
    kit.frames(1);
    pad->removeSelf();
    kit.frames(1);
    e.input.inject(TouchPhase::Moved, 170, 100);
    e.input.inject(TouchPhase::Ended, 170, 100);
    kit.frames(1);
    EXPECT_EQ(padSaw, (Phases{"began"}));
    // The rest of a claimed touch is dropped with its owner; it does not pass to the screen
    // halfway through.
    EXPECT_TRUE(screenSaw.empty());
}

}  // namespace
