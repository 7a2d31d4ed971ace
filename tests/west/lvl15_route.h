// Level 15's route: a fixed script cannot dodge dynamite that falls where
// the dice say, so the proof is a player who watches each stick come down,
// works out where it will land, and keeps out of its blast until it is gone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics.h"
#include "support/autopilot.h"

namespace level_test {

// The stick now on screen as a player judges it: it falls straight down at
// a steady pace, and its wick, burning down frame by frame, tells how long
// it has left; so where it will blow up, and when. None while none shows.
struct SeenStick {
    eng::Vec2 landing;
    float msLeft = 0;  // to the blast (0: blowing up now)
    const eng::DisplayObject* object = nullptr;
};
std::optional<SeenStick> seenStick(game::LevelScene& level);

// Waits at the start until the first stick shows, then along the road to
// the flower, stepping aside from every stick's landing.
std::vector<Waypoint> dynamiteDropRoute(std::uint64_t gameSeed = 0);

}  // namespace level_test
