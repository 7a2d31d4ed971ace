// Level 14's route, steered live: the bottles fly at heights the dice pick
// anew each time, so no fixed script gets down and back up. A player watches
// each bottle's flight, waits where it will not pass and moves on behind it.
// The floor below the room and the top of the second climb are beyond every
// bottle's reach; the two climbs between are where it gives way.
#pragma once

#include <cstdint>
#include <vector>

#include "support/autopilot.h"

namespace west_routes {

// From the door down to the floor, along it and up to the flower, every
// waypoint giving way to the bottle in the air.
std::vector<level_test::Waypoint> saloonRoute(std::uint64_t gameSeed);

}  // namespace west_routes
