#include "support/noisy_replay.h"

#include <algorithm>
#include <cmath>

namespace level_test {

namespace {

// Uniform in [-1, 1].
float spread(eng::Random& r) { return static_cast<float>(r.unit() * 2 - 1); }

}  // namespace

game::SwipeScript noisyScript(const game::SwipeScript& script, std::uint64_t seed, const ReplayNoise& noise) {
    eng::Random r(seed);
    game::SwipeScript out = script;
    float lastSwipe = -1e9f;
    for (game::ScriptAction& a : out.actions) {
        // Whole milliseconds, so the gap to the swipe before holds exactly.
        a.at = std::max(0.f, std::round(a.at + spread(r) * noise.startMs));
        if (a.kind != game::ScriptAction::Kind::swipe) continue;
        a.at = std::max(a.at, lastSwipe + game::kHumanSwipeGapMs);
        lastSwipe = a.at;
        a.x1 += spread(r) * noise.endPoints;
        a.y1 += spread(r) * noise.endPoints;
        a.duration *= 1 + spread(r) * noise.duration;
    }
    // Taps keep their place in time order.
    std::stable_sort(out.actions.begin(), out.actions.end(),
                     [](const game::ScriptAction& a, const game::ScriptAction& b) { return a.at < b.at; });
    return out;
}

NoisyTally replayWithNoise(int n, const game::SwipeScript& script, int trials, float maxMs, const ReplayNoise& noise) {
    NoisyTally t;
    for (int i = 0; i < trials; ++i) {
        game::HarnessOptions o;
        o.audio = false;
        game::LevelHarness h(o);
        h.engine().random.seed(1000 + static_cast<std::uint64_t>(i));
        game::PlayResult r = h.playLevel(n, noisyScript(script, 77 + static_cast<std::uint64_t>(i), noise), maxMs);
        ++t.trials;
        if (r.kind == game::PlayResult::Kind::won) ++t.wins;
    }
    return t;
}

}  // namespace level_test
