// Level 65 steered lamp to lamp: the player looks at which lamps are lit,
// pokes each wrong one from the gap beside its row and backs off once it is
// seen to flip, crosses a row only through a lamp that wants flipping, and
// goes down to the flower once the box is seen gone. A touch that went
// astray is simply seen and mended like any other wrong lamp.
#pragma once

#include <cstdint>
#include <vector>

#include "support/autopilot.h"

namespace level_test {

std::vector<Waypoint> lampByLampRoute(std::uint64_t gameSeed);

}  // namespace level_test
