// Dodging the fireball rain as a player does: watch the balls coming down
// (and how fast each falls), and where the way on would meet one, step
// aside along the path to a spot the balls miss and wait there until the
// way is clear. Only what is on screen is used: where the balls and the
// hero are and have been.
#pragma once

#include <functional>
#include <vector>

#include "engine/physics.h"
#include "support/autopilot.h"

namespace fire_routes {

struct Fireball {
    eng::Vec2 at;
    float radius = 15;
};

// Every fireball on the screen (one still above it is not seen yet), with
// its drawn (and lethal) size.
std::vector<Fireball> fireballsSeen(game::LevelScene& level);

struct FireballDodge {
    // The stretch of path the hero may step along (centre line, screen points).
    std::vector<eng::Vec2> lane;
    // How fast the balls fall (points per second): the slowest and the fastest.
    float fallLo = 80, fallHi = 80;
    float margin = 12;       // room kept between ball and hero beyond touching
    float horizonMs = 2500;  // how far ahead the player looks
    float reachPts = 140;    // how far along the lane a dodge may go
    float speed = 60;        // how fast the hero makes for its dodge
    float heroPull = 24;     // how fast the player can change the hero's speed (points/s²)
    float endRoom = 0;       // room a dodge keeps from the lane's ends where it can
    // Where no spot keeps the margin: make for one the balls still miss
    // (by less) before one they meet.
    bool closeShaves = false;
    // A waypoint counts as reached once a dodge has carried the hero past
    // it along the lane (no going back for it).
    bool passOn = false;
    // Another hazard the player sees coming: whether it will be at the
    // spot `ms` from now (a turning bar, a closing wall).
    std::function<bool(game::LevelScene&, eng::Vec2, float ms)> danger;
};

// The waypoint, dodging the rain on its way; `then`: where the way goes on
// from it (none: the hero holds there).
level_test::Waypoint dodging(level_test::Waypoint w, const FireballDodge& d, std::vector<eng::Vec2> then = {});
// Every waypoint of the route dodging, each leading on to the next ones.
std::vector<level_test::Waypoint> dodgingRoute(std::vector<level_test::Waypoint> route, const FireballDodge& d);

}  // namespace fire_routes
