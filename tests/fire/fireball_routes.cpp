#include "fire/fireball_routes.h"

#include <algorithm>
#include <cmath>

#include "fire/fireball_dodge.h"
#include "game/lvls/core/level_scene.h"

namespace fire_routes {

using level_test::Waypoint;

namespace {

constexpr float kHeroRadius = 29;
constexpr float kPi = 3.14159265f;

// Level 72's flame bar: its hub, its reach (half its length) and half its
// thickness, and its turn (degrees a second, clockwise).
constexpr eng::Vec2 kHub{147, 218};
constexpr float kBarReach = 145, kBarHalfThick = 22, kBarTurn = 359.f / 18;

// The direction of the bar's lower arm as seen, 0 to 180 (90: straight down).
float lowerArm(game::LevelScene& level) {
    const eng::DisplayObject* bar = level.object("barrier");
    return bar ? std::fmod(std::fmod(bar->rotation, 180.f) + 180.f, 180.f) : 0.f;
}

// Whether the bar, turning on as seen, sweeps `p` `ms` from now.
bool barSweeps(game::LevelScene& level, eng::Vec2 p, float ms) {
    const float dx = p.x - kHub.x, dy = p.y - kHub.y, r = std::hypot(dx, dy);
    if (r >= kBarReach + kHeroRadius + 14) return false;
    const float at = std::atan2(dy, dx) * 180 / kPi;  // 0 to 180 below the hub
    const float half = std::asin(std::min(1.f, (kHeroRadius + kBarHalfThick) / std::max(r, 1.f))) * 180 / kPi + 14;
    const float arm = lowerArm(level) + kBarTurn * ms / 1000;
    const float off = std::fmod(std::fabs(at - arm), 180.f);
    return std::min(off, 180 - off) < half;
}

// Level 75's wall: its face is its left edge, 98 left of its centre.
float wallFace(game::LevelScene& level) {
    const eng::DisplayObject* w = level.object("smoosher");
    return w ? w->x - 98 : 1000.f;
}
// Points a second it closes in at (from 500 to 154 over 38 s).
constexpr float kWallPace = 346.f / 38;

}  // namespace

std::vector<Waypoint> inferno72() {
    FireballDodge d;
    d.lane = {{34, 417}, {46, 416}, {96, 410}, {124, 392}, {147, 374}, {170, 392}, {198, 410}, {230, 414}};
    d.fallLo = 640.f / 6;
    d.fallHi = 640.f / 4;
    d.margin = 3;
    d.horizonMs = 3000;
    // The left end of the floor is a corner a ball can trap the hero in.
    d.endRoom = 60;
    d.closeShaves = true;
    d.passOn = true;
    // The bar is one more thing coming: the hero keeps off the hump while
    // an arm will sweep it before the hero is over.
    d.danger = barSweeps;
    std::vector<Waypoint> route = dodgingRoute(
        {Waypoint(100, 410, 0, 24, 40), Waypoint(147, 376, 0, 24, 40), Waypoint(215, 412, 0, 14, 40)}, d);
    for (Waypoint& w : route) w.steady = true;
    return route;
}

std::vector<Waypoint> squeeze75() {
    FireballDodge d;
    d.lane = {{206, 52}, {208, 100}, {202, 146}, {180, 174}, {146, 180}, {110, 164}, {76, 152}, {32, 170}, {14, 214},
              {32, 258}, {76, 276}, {118, 298}, {162, 304}, {206, 322}, {224, 366}, {206, 410}, {162, 428}, {122, 428}};
    d.fallLo = d.fallHi = 80;
    d.margin = 4;
    d.horizonMs = 3000;
    d.endRoom = 30;
    d.closeShaves = true;
    d.passOn = true;
    // The wall is one more thing coming: never where it will be by then.
    d.danger = [](game::LevelScene& level, eng::Vec2 p, float ms) {
        return wallFace(level) < 400 && p.x + kHeroRadius + 8 > wallFace(level) - kWallPace * ms / 1000;
    };
    // Down from the start quickly, briskly along the run and up its short
    // climb close under the trip, round the broad turn, then on at a steady pace ahead of the wall.
    std::vector<Waypoint> route = dodgingRoute(
        {Waypoint(206, 110, 0, 24, 50), Waypoint(176, 174, 0, 24, 45), Waypoint(112, 164, 0, 24, 45),
         Waypoint(62, 156, 0, 12, 45), Waypoint(20, 214, 0, 24, 35), Waypoint(38, 258, 0, 24, 35),
         Waypoint(80, 276, 0, 24, 30), Waypoint(160, 302, 0, 24, 35), Waypoint(216, 364, 0, 24, 35),
         Waypoint(162, 424, 0, 24, 35), Waypoint(124, 426, 0, 14, 35)},
        d);
    // A steady hand: the turns and the stops under the rain leave little room.
    for (Waypoint& w : route) w.steady = true;
    // The hidden point is where the hero must go, not one it may pass by.
    route[3].passed = {};
    return route;
}

}  // namespace fire_routes
