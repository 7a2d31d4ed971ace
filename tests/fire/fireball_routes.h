// The live routes of the levels under the fireball rain: a fixed script
// cannot meet every draw of the rain, so a player who watches the balls
// (and the flame bar, the wall) steers these, dodging as it goes.
#pragma once

#include <vector>

#include "support/autopilot.h"

namespace fire_routes {

// Level 72: wait at the left foot of the arch until the flame bar's lower
// arm has swept past it, then over the arch behind the arm to the flower.
std::vector<level_test::Waypoint> inferno72();

// Level 75: along the top and down to the hidden point, then on round the
// bend before the wall gets there, and back along the bottom to the flower.
std::vector<level_test::Waypoint> squeeze75();

}  // namespace fire_routes
