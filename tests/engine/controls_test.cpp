/*
 * Drives buttons, on/off switches and scroll views in a headless engine, by injected touches and
 * stepped frames. Controls are put on the scene layer, touches go in through the input queue or
 * the test kit, and callbacks record what fired. A touch takes effect when a frame runs, so each
 * check follows at least one frame. The scroll tests build on the same fixture and add a strip of
 * content with one tile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/testkit.h"

using namespace eng;

namespace {

struct ControlsFixture : ::testing::Test {
    // The engine must be declared before the kit, since members are built in order and the kit is
    // constructed from the engine.
    Engine e{headlessConfig()};
    TestKit kit{e};
    Group* layer() { return &e.display.sceneLayer(); }

    // Press at a point, move through the others, release at the last.
    void press(std::vector<std::pair<float, float>> path) {
        // Each touch gets its own frame, so the control sees a press, a move and a release at
        // separate times. A path needs two points or more: with a single one only Began is sent
        // and the finger stays down.
        for (size_t i = 0; i < path.size(); ++i) {
            TouchPhase ph = i == 0 ? TouchPhase::Began : i + 1 == path.size() ? TouchPhase::Ended : TouchPhase::Moved;
            e.input.inject(ph, path[i].first, path[i].second);
            kit.frames(1);
        }
    }
};

struct ButtonCase {
    const char* name;
    std::vector<std::pair<float, float>> path;
    bool fires;
};

TEST_F(ControlsFixture, ButtonFiresOnlyOnAReleaseOverIt) {
    std::vector<std::string> released;
    int screenTouches = 0;
    // This listener hears only the touches that no control has taken.
    e.input.addTouchListener([&](const TouchEvent&) { ++screenTouches; });
    ButtonDef def;
    def.id = "retry";
    def.defaultFile = "Images/sReplayBtn.png";
    def.width = 44, def.height = 48;
    def.x = 200, def.y = 100;
    def.onRelease = [&](const std::string& id) { released.push_back(id); };
    Button* b = newButton(e.display, layer(), def);
    // The button is centred at (200, 100) and 44 x 48 in size, so it spans x 178 to 222 and y 76
    // to 124. Thus 205 and 210 are over it, while 240 and 260 are beside it.
    const ButtonCase cases[] = {
        {"tap", {{200, 100}, {205, 110}}, true},
        {"release outside", {{200, 100}, {260, 100}, {260, 100}}, false},
        {"out and back in", {{200, 100}, {260, 100}, {210, 105}}, true},
        {"press beside it", {{240, 100}, {200, 100}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        released.clear();
        press(c.path);
        EXPECT_EQ(released, c.fires ? std::vector<std::string>{"retry"} : std::vector<std::string>{});
        EXPECT_FALSE(b->pressed());
    }
    // The two are the Began and the Ended of the last case. Its release lies over the button but
    // still goes to the screen, because the touch did not begin on the button.
    EXPECT_EQ(screenTouches, 2) << "only the press beside the button reaches the screen";
}

TEST_F(ControlsFixture, ButtonHeldWhenASceneChangeStartsLetsGoWithoutFiring) {
    e.scenes.add("next", [] { return std::make_unique<Scene>(); });
    int fired = 0;
    ButtonDef def;
    def.defaultFile = "Images/sMenuBtn.png";
    def.width = 44, def.height = 33;
    def.x = 100, def.y = 100;
    def.onRelease = [&](const std::string&) { ++fired; };
    Button* b = newButton(e.display, layer(), def);
    e.input.inject(TouchPhase::Began, 100, 100);
    kit.frames(1);
    e.scenes.gotoScene("next", {Effect::CrossFade, 500});
    kit.frames(1);
    // The button lets go as soon as the change begins, not when the finger lifts, so the later
    // release finds nothing pressed to fire.
    EXPECT_FALSE(b->pressed());
    e.input.inject(TouchPhase::Ended, 100, 100);
    // 600 ms outlasts the 500 ms cross-fade, so a late callback would have been counted by now.
    kit.ms(600);
    EXPECT_EQ(fired, 0);
}

TEST_F(ControlsFixture, ButtonShowsItsPressedPictureWhileHeld) {
    ButtonDef def;
    def.id = "menu";
    def.defaultFile = "Images/sMenuBtn.png";
    def.overFile = "Images/sMenuBtnOver.png";
    def.width = 44, def.height = 33;
    def.x = 100, def.y = 100;
    Button* b = newButton(e.display, layer(), def);
    // Child 0 is the normal picture and child 1 the pressed one. Both exist from the start and
    // only their visibility is swapped.
    ASSERT_EQ(b->numChildren(), 2u);
    e.input.inject(TouchPhase::Began, 100, 100);
    kit.frames(1);
    EXPECT_TRUE(b->pressed());
    EXPECT_FALSE(b->child(0)->isVisible);
    EXPECT_TRUE(b->child(1)->isVisible);
    e.input.inject(TouchPhase::Ended, 100, 100);
    kit.frames(1);
    EXPECT_TRUE(b->child(0)->isVisible);
    EXPECT_FALSE(b->child(1)->isVisible);
}

TEST_F(ControlsFixture, SwitchTogglesOnEachTap) {
    std::vector<bool> pressed;
    SwitchDef def;
    def.id = "onOffSwitch";
    def.left = 110, def.top = 130;
    def.initialOn = true;
    def.onPress = [&](bool on) { pressed.push_back(on); };
    OnOffSwitch* sw = newSwitch(e.display, layer(), def);
    EXPECT_TRUE(sw->isOn());
    kit.tap(125, 145);
    kit.tap(125, 145);
    // onPress gets the new state, so a switch that starts on reports false first and then true.
    EXPECT_EQ(pressed, (std::vector<bool>{false, true}));
    sw->setState(false);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(pressed.size(), 2u) << "setting the state is not a press";
}

// A horizontal strip 300 x 100 centred at (160, 200), content 1000 wide,
// with a tappable tile at content (50, 50).
struct ScrollFixture : ControlsFixture {
    ScrollView* sv = nullptr;
    int tileTaps = 0;
    void SetUp() override {
        ScrollDef def;
        def.x = 160, def.y = 200;
        def.width = 300, def.height = 100;
        def.scrollWidth = 1000, def.scrollHeight = 300;
        def.vertical = false;
        sv = newScrollView(e.display, layer(), def);
        // The tile is made without a parent and then moved into the view, after which its (50, 50)
        // counts in content coordinates and scrolls along.
        Rect* tile = e.display.newRect(nullptr, 50, 50, 60, 60);
        sv->insertContent(tile);
        tile->onTap = [this](const TapEvent&) {
            ++tileTaps;
            return true;
        };
    }
};

struct ScrollCase {
    const char* name;
    float x0, y0, x1, y1;
    float scrollX;
    int taps;
};

TEST_F(ScrollFixture, DragScrollsWithinBoundsAndATapReachesTheContent) {
    // The view's top-left is (10, 150): the tile sits at (60, 200).
    const ScrollCase cases[] = {
        {"tap on the tile", 60, 200, 62, 201, 0, 1},
        {"drag left", 250, 200, 150, 260, 100, 0},
        {"drag past the end", 300, 200, -800, 200, 700, 0},
        {"drag right", 20, 200, 300, 200, 420, 0},
        {"drag past the start", 20, 200, 600, 200, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tileTaps = 0;
        kit.swipe(c.x0, c.y0, c.x1, c.y1);
        EXPECT_FLOAT_EQ(sv->scrollX(), c.scrollX);
        EXPECT_FLOAT_EQ(sv->scrollY(), 0) << "vertical scrolling is off";
        EXPECT_EQ(tileTaps, c.taps);
    }
}

TEST_F(ScrollFixture, DragThatStartsOnATileScrollsAndDoesNotTap) {
    // Twenty points of travel make this a drag, so the tile under the finger loses its tap. The
    // two-point slip in the table above still counted as one.
    kit.swipe(60, 200, 40, 200);
    EXPECT_FLOAT_EQ(sv->scrollX(), 20);
    EXPECT_EQ(tileTaps, 0);
    // Scrolling from code is held to the same limit of 700 as dragging.
    sv->scrollTo(5000, 0);
    EXPECT_FLOAT_EQ(sv->scrollX(), 700);
}

}  // namespace
