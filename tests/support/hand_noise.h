// A person's hand on a committed script: nobody starts a swipe on the exact
// millisecond or point. Replays a level's script with each swipe moved a
// little, over fixed seeds, each trial also drawing the game's own random
// numbers from its own seed, and counts the wins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testing/level_harness.h"

namespace level_test {

struct HandNoise {
    float startMs = 50;      // each action starts up to this early or late
    float pointPts = 3;      // each end point lands within this distance
    float durationPart = 0.2f;  // each swipe is up to this much shorter or longer
};

// The script as one hand plays it (seed fixes the hand). Swipes keep the
// human gap: one that would come too soon after the last waits for it.
game::SwipeScript withHandNoise(const game::SwipeScript& s, std::uint32_t seed, const HandNoise& noise = {});

// The game's seed for trial i: never the harness's fixed one, so even the
// first trial meets a draw the exact script was not written against.
std::uint64_t trialGameSeed(int trial);

struct NoisyTally {
    int won = 0, trials = 0;
    std::vector<std::string> losses;  // "trial 3: died at 8123 ms"
};

// Plays level n by `s` under `trials` hands (trial i: hand seed i + 1, game
// seed trialGameSeed(i)).
NoisyTally replayWithHandNoise(int n, const game::SwipeScript& s, float limitMs, int trials = 10,
                               const HandNoise& noise = {});

// The wins a level's proof asks of `trials` trials: nine in ten, except for
// the few levels where no player found wins that often, held to what they
// win today so they cannot get worse unnoticed (each is named in the
// proof's output).
int winsOwed(int level, int trials);
bool belowNineInTen(int level);

// Trials a noisy proof runs: all of them, unless the build asks for fewer
// (the sanitizer build, where play is many times slower).
int noisyTrials();

}  // namespace level_test
