// Level 80 steered as a player who has watched the king: his first spear
// comes five seconds after the tap and the next five seconds later. The
// hero waits low and far from him, sets out just before the first throw
// (a spear cannot be dodged once thrown, so that one is luck), and climbs
// round the right of the trap to the flower before the second, stepping
// out of the rain's way and past spears come to rest. Only what is on
// screen is used: the king, the balls, the spears and the hero, and the
// beats learned by watching (the throws, the king's walk, the balls' fall).
#pragma once

#include <vector>

#include "support/autopilot.h"

namespace fire_routes {

std::vector<level_test::Waypoint> drunkenKing80();

}  // namespace fire_routes
