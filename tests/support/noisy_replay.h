// A script replayed as a person would play it again: each swipe starts up
// to 50 ms early or late, ends up to 3 points off, lasts up to 20% longer
// or shorter, and never starts closer than 250 ms to the one before.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>

#include "game/lvls/core/level_harness.h"
#include "game/lvls/core/swipe_script.h"

namespace level_test {

struct Jitter {
    float startMs = 50;
    float endPoints = 3;
    float durationShare = 0.2f;
};

inline game::SwipeScript jittered(const game::SwipeScript& s, unsigned seed, const Jitter& j = {}) {
    std::mt19937 rng(seed);
    auto spread = [&rng](float half) { return std::uniform_real_distribution<float>(-half, half)(rng); };
    game::SwipeScript out = s;
    float lastSwipe = -1e9f;
    for (game::ScriptAction& a : out.actions) {
        // Whole milliseconds, as a script holds them, so the gap stays exact.
        a.at = std::max(0.f, std::round(a.at + spread(j.startMs)));
        if (a.kind != game::ScriptAction::Kind::swipe) continue;
        a.at = std::max(a.at, lastSwipe + game::kHumanSwipeGapMs);
        lastSwipe = a.at;
        a.x1 += spread(j.endPoints);
        a.y1 += spread(j.endPoints);
        a.duration *= 1 + spread(j.durationShare);
    }
    std::stable_sort(out.actions.begin(), out.actions.end(),
                     [](const game::ScriptAction& a, const game::ScriptAction& b) { return a.at < b.at; });
    return out;
}

// How many of `seeds` jittered replays of the script win level n.
inline int jitteredWins(int n, const game::SwipeScript& s, int seeds, float limitMs, const Jitter& j = {}) {
    int wins = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        game::HarnessOptions o;
        o.audio = false;
        game::LevelHarness h(o);
        if (h.playLevel(n, jittered(s, static_cast<unsigned>(seed), j), limitMs).kind == game::PlayResult::Kind::won)
            ++wins;
    }
    return wins;
}

}  // namespace level_test
