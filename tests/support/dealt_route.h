// Routes to what a shuffle dealt: level 67 deals its flowers to the slots
// at the tips of two rows of teeth off a spine, anew at every entry, so a
// player steers to where the real one lies this time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics.h"
#include "support/autopilot.h"

namespace level_test {

// Where level `level`'s object `name` stands once dealt under the game's
// seed (0: the harness's own); the origin if it is not there.
eng::Vec2 dealtPlace(int level, const char* name, std::uint64_t seed = 0);

// From the spine along the bar of the slot's row and up (or down) its tooth.
std::vector<Waypoint> toToothSlot(eng::Vec2 slot);

// Another slot in the same row: where a look-alike may stand.
eng::Vec2 otherSlotInRow(eng::Vec2 slot);

}  // namespace level_test
