// A gate of spike rows across the path, opened by a lever: a touch swings
// the lever, the rows slide open one after another, stay open for a while
// and close again in the same order. Every touch starts the whole sequence
// again beside any that runs.
#pragma once

#include <string>
#include <vector>

#include "game/lvls/core/level_def.h"

namespace game {

struct SpikeRow {
    std::string left, right;  // the names the level keeps the two spikes under
    float y = 0;
    float leftClosed = 0, leftOpen = 0, rightClosed = 0, rightOpen = 0;
};

struct SpikeGateDef {
    std::vector<SpikeRow> rows;
    std::string lever = "switch";
    float leverPulled = -40, leverAfter = 80;
    float stepMs = 1000;
    float openMs = 6000;  // how long all rows stay open before the first closes
};

// The spikes (sensor, lethal), left ones first, below the goal.
void buildSpikeGate(LevelScene& level, const SpikeGateDef& gate);
// The lever's action.
void pullSwitch(LevelScene& level, const SpikeGateDef& gate);

}  // namespace game
