// Level 29's route, steered live: down the left arm, up the right one to
// the lever, back along the crossbar and up to the flower. A person keeps
// to the middle of the path by watching the hero; a fixed script drifts off
// after the bounce on the lever.
#pragma once

#include <cstdint>
#include <vector>

#include "support/autopilot.h"

namespace industrial_routes {

// Up the right arm's low bend on its inner side: the right wheel's teeth
// reach to within a few points of the bend's middle.
inline std::vector<level_test::Waypoint> lvl29Route(std::uint64_t) {
    return {{118, 294}, {156, 368}, {204, 316}, {260, 232}, {262, 140}, {258, 96, 0, 8},
            {200, 190}, {120, 212}, {52, 212, 0, 12}, {48, 150}, {47, 66}};
}

}  // namespace industrial_routes
