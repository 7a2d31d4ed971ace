// Level 51 steered past its axes: the player waits below the low lane and
// in the clearing below the high one, watches the axes fly and the beat at
// which each lane throws them, and goes only when the next can no longer
// reach the hero before it is through.
#pragma once

#include <cstdint>
#include <vector>

#include "support/autopilot.h"

namespace level_test {

std::vector<Waypoint> axeDodgingRoute(std::uint64_t gameSeed);

}  // namespace level_test
