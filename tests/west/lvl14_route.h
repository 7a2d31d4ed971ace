// Level 14's route, steered live: the bottles fly at heights the dice pick
// anew each time, so no fixed script gets round the loop. A player watches
// each bottle's flight, waits where it will not pass and moves on behind it.
// The loop under the bar room has no place every bottle misses, so even this
// player wins only about one draw in four.
#pragma once

#include <cstdint>
#include <vector>

#include "support/autopilot.h"

namespace west_routes {

// From the door round the loop under the bar room to the flower, every
// waypoint giving way to the bottle in the air.
std::vector<level_test::Waypoint> saloonRoute(std::uint64_t gameSeed);

}  // namespace west_routes
