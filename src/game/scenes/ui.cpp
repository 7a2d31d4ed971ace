/*
 * Places the pictures, buttons and scroll views of the shell screens and moves the player from
 * scene to scene. A screen takes a Layout snapshot from the engine and passes it to the helpers
 * that position things relative to the view. New objects are created in the given group and
 * returned, so the caller can adjust them further. The button helpers fix id, picture and place,
 * while the caller supplies the action. Scene changes go through goTo, and currentLevelScene turns
 * the level counter into an id for it.
 */
#include "game/scenes/ui.h"

#include <algorithm>

#include "game/myvars.h"

namespace game {

Layout Layout::of(const eng::Engine& e) {
    // The braced values must follow the field order of Layout: all are floats, so a swapped pair
    // would still compile.
    const eng::ScreenMetrics& s = e.screen;
    return {s.centerX, s.centerY, s.originX, s.originY, s.viewWidth, s.viewHeight, s.viewRight, s.viewBottom};
}

eng::Image* placedImage(eng::Engine& e, eng::Group* g, const std::string& path, float w, float h, float x,
                        float y) {
    eng::Image* img = e.display.newImage(g, path, w, h);
    img->x = x;
    img->y = y;
    return img;
}

eng::Image* fullScreenImage(eng::Engine& e, eng::Group* g, const std::string& path, const Layout& l) {
    return placedImage(e, g, path, l.viewWidth, l.viewHeight, l.centerX, l.centerY);
}

namespace {
eng::Button* button(eng::Engine& e, eng::Group* g, eng::ButtonDef def, ReleaseFn onRelease) {
    def.onRelease = std::move(onRelease);
    return eng::newButton(e.display, g, def);
}
}  // namespace

// The id "menu" is also a scene id, so a handler can pass the id it receives straight to
// crossFadeTo.
eng::Button* smallMenuButton(eng::Engine& e, eng::Group* g, const Layout& l, ReleaseFn onRelease) {
    return button(e, g, {.id = "menu", .defaultFile = "Images/sMenuBtn.png", .width = 44, .height = 33,
                         .x = l.viewRight - 70, .y = l.originY + 25},
                  std::move(onRelease));
}

eng::Button* nextLevelButton(eng::Engine& e, eng::Group* g, const Layout& l, ReleaseFn onRelease) {
    return button(e, g, {.id = "nextLevel", .defaultFile = "Images/nextBtn.png", .width = 150, .height = 77,
                         .x = l.viewRight - 78, .y = 435},
                  std::move(onRelease));
}

eng::ScrollView* horizontalStrip(eng::Engine& e, eng::Group* g, float x, float y, float w, float h,
                                 float scrollWidth, float scrollHeight) {
    eng::ScrollDef def{
        .x = x,
        .y = y,
        .width = w,
        .height = h,
        .scrollWidth = scrollWidth,
        .scrollHeight = scrollHeight,
        .horizontal = true,
        .vertical = false,
        .hideBackground = true,
    };
    return eng::newScrollView(e.display, g, def);
}

void goTo(eng::Engine& e, const std::string& id, eng::Effect effect, float ms) {
    e.scenes.gotoScene(id, eng::Transition{effect, ms});
}

std::string currentLevelScene() {
    const MyVars& v = myVars();
    // The counters are checked when loaded and never leave 1..80; the clamp
    // only keeps a stray value from indexing past the table.
    return v.levels[std::clamp(v.currentLvl, 1, kLevelCount)];
}

}  // namespace game
