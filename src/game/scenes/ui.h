// Layout values and the pieces every shell screen is built from.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace game {

// The screen in content points, read once when a screen is built.
struct Layout {
    float centerX, centerY;
    float originX, originY;
    float viewWidth, viewHeight;
    float viewRight, viewBottom;
    static Layout of(const eng::Engine& e);
};

using ReleaseFn = std::function<void(const std::string& id)>;

// A picture covering the whole screen, margins included.
eng::Image* fullScreenImage(eng::Engine& e, eng::Group* g, const std::string& path, const Layout& l);
// A picture of the given size centred at (x, y).
eng::Image* placedImage(eng::Engine& e, eng::Group* g, const std::string& path, float w, float h, float x,
                        float y);
// The small "menu" button in the top-right corner.
eng::Button* smallMenuButton(eng::Engine& e, eng::Group* g, const Layout& l, ReleaseFn onRelease);
// The "nextLevel" button at the bottom right of the win and lose screens.
eng::Button* nextLevelButton(eng::Engine& e, eng::Group* g, const Layout& l, ReleaseFn onRelease);

// A horizontal scroll view centred at (x, y), no background, no vertical
// scrolling.
eng::ScrollView* horizontalStrip(eng::Engine& e, eng::Group* g, float x, float y, float w, float h,
                                 float scrollWidth, float scrollHeight);

// Go to a scene with a transition.
void goTo(eng::Engine& e, const std::string& id, eng::Effect effect, float ms);
inline void crossFadeTo(eng::Engine& e, const std::string& id, float ms) {
    goTo(e, id, eng::Effect::CrossFade, ms);
}

// The scene id of the current level (levels[currentLvl]).
std::string currentLevelScene();

}  // namespace game
