// A person is not a clock: a committed script replayed as a less steady hand
// would play it, each swipe a little early or late, shorter or longer, its
// ends a few points off, and the game's own random draws different each time.
#pragma once

#include <cstdint>
#include <string>

#include "testing/level_harness.h"

namespace level_test {

struct HandShake {
    float startMs = 50;        // each action's start moved by up to this
    float points = 3;          // each end of a swipe (a tap's point) moved by up to this
    float durationShare = 0.2f;  // each duration stretched or shrunk by up to this share
};

// The script with every action shaken by draws from `seed`; starts stay in
// order and at human pace (a start pulled too close to the one before waits).
game::SwipeScript shaken(const game::SwipeScript& script, std::uint64_t seed, const HandShake& shake = {});

struct ReplayTally {
    int trials = 0, won = 0;
    std::string report;  // one line per trial that was not won
};

// Plays level n `trials` times, trial i with the script shaken by seed i + 1
// and the game's random generator seeded with i + 1 as well.
ReplayTally shakyReplays(int n, const game::SwipeScript& script, int trials, float maxMs,
                         const HandShake& shake = {});

}  // namespace level_test
