/*
 * Frames the visible screen with thin hidden rectangles centred on its four edges, read from the
 * layout once when called, so a wall does not follow a later change of the metrics.
 */
#include "game/lvls/core/screen_walls.h"

#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

// Fixed lengths whatever the screen's shape: a wall spans 600 points.
constexpr float kWallLength = 600, kWallThickness = 1;

// A null tag leaves myName as it was created, so of the four only the bottom wall is given a name
// to be told apart by.
void wall(LevelScene& level, float x, float y, float w, float h, const char* tag) {
    eng::Engine& e = *level.engine;
    eng::Rect* r = e.display.newRect(level.group(), x, y, w, h);
    r->isVisible = false;  // not drawn, still colliding
    if (tag) r->myName = tag;
    e.physics.addBody(r, eng::BodyDef{});
}

}  // namespace

void screenWalls(LevelScene& level) {
    const eng::ScreenMetrics& s = level.layout();
    wall(level, s.originX, s.centerY, kWallThickness, kWallLength, nullptr);
    wall(level, s.viewRight, s.centerY, kWallThickness, kWallLength, nullptr);
    wall(level, s.centerX, s.originY, kWallLength, kWallThickness, nullptr);
    wall(level, s.centerX, s.viewBottom, kWallLength, kWallThickness, "bottom");
}

}  // namespace game
