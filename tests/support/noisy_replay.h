// A person never swipes the same way twice. These replay a committed script
// the way a player would: each swipe starts a little early or late, ends a
// few points off and lasts a little more or less, never faster than human
// pace; with the level's own random draws changed from trial to trial.
#pragma once

#include <cstdint>

#include "game/lvls/core/level_harness.h"

namespace level_test {

struct ReplayNoise {
    float startMs = 50;    // each start moved by up to this, either way
    float endPoints = 3;   // each end point moved by up to this on each axis
    float duration = 0.2f; // each duration scaled by up to this fraction
};

// The script as one noisy attempt `seed` plays it (swipes stay at least
// kHumanSwipeGapMs apart).
game::SwipeScript noisyScript(const game::SwipeScript& script, std::uint64_t seed, const ReplayNoise& noise = {});

struct NoisyTally {
    int wins = 0, trials = 0;
};

// Plays level n `trials` times by noisy copies of the script, each trial
// with its own noise seed and its own seed of the game's generator.
NoisyTally replayWithNoise(int n, const game::SwipeScript& script, int trials, float maxMs,
                           const ReplayNoise& noise = {});

}  // namespace level_test
