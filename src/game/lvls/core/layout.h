// The visible screen's layout values, as the levels place things by them.
#pragma once

#include "engine/display.h"
#include "engine/physics.h"
#include "engine/screen.h"

namespace game {

// The running engine's metrics (the plain 320 x 480 screen before start-up).
const eng::ScreenMetrics& levelLayout();

// Puts a prop where its definition says: anchor first, so that a body made
// after it is fitted to the picture as drawn.
inline void placeProp(eng::DisplayObject* o, eng::Vec2 at, eng::Vec2 anchor, float rotation) {
    o->anchorX = anchor.x;
    o->anchorY = anchor.y;
    o->x = at.x;
    o->y = at.y;
    o->rotation = rotation;
}

}  // namespace game
