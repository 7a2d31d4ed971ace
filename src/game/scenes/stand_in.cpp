/*
 * Covers the view with a dark panel and one line of white text, and arms the timer that leads back
 * to the menu.
 */
#include "game/scenes/stand_in.h"

#include "game/myvars.h"
#include "game/scenes/ui.h"

namespace game {

void drawStandIn(eng::Engine& e, eng::Group* parent, const std::string& text) {
    const Layout l = Layout::of(e);
    eng::Rect* bg = e.display.newRect(parent, l.centerX, l.centerY, l.viewWidth, l.viewHeight);
    bg->setFillColor(0.15f, 0.15f, 0.2f);
    bg->onTap = [](const eng::TapEvent&) { return true; };
    eng::TextDef def{.text = text, .x = l.centerX, .y = l.centerY, .width = l.viewWidth - 40, .fontSize = 18};
    eng::Text* t = e.display.newText(parent, def);
    t->setFillColor(1, 1, 1);
}

// The timer id is returned so that a scene left early can cancel the jump, as MissingLevel does in
// hide.
eng::TimerId standInReturn(eng::Engine& e) {
    return e.timers.after(kStandInMs, [&e] {
        myVars().gameOn = false;
        crossFadeTo(e, "menu", 500);
    });
}

}  // namespace game
