/*
 * Jitters a swipe script with seeded random draws and replays it in fresh harnesses, counting the
 * wins and writing a report line for each trial that was not won. One seed drives both the shake
 * and the game's own generator, so the trial number in a report line is enough to play that trial
 * again.
 */
#include "support/noisy_replay.h"

#include <algorithm>
#include <cmath>

#include "game/myvars.h"

namespace level_test {

namespace {

// Uniform in [-1, 1).
float spread(eng::Random& r) { return float(r.unit() * 2 - 1); }

}  // namespace

game::SwipeScript shaken(const game::SwipeScript& script, std::uint64_t seed, const HandShake& shake) {
    eng::Random r(seed);
    game::SwipeScript out = script;
    // Low enough that the gap rule cannot hold back the first action.
    float last = -1e9f;
    for (game::ScriptAction& a : out.actions) {
        // Whole milliseconds, so that a gap held at the minimum stays exact.
        a.at = std::max({0.f, std::round(a.at + spread(r) * shake.startMs), last + game::kHumanSwipeGapMs});
        last = a.at;
        a.x0 += spread(r) * shake.points;
        a.y0 += spread(r) * shake.points;
        // A tap uses three draws and a swipe six, so adding or removing a draw changes the noise
        // of whatever follows under the same seed.
        if (a.kind == game::ScriptAction::Kind::Tap) continue;
        a.x1 += spread(r) * shake.points;
        a.y1 += spread(r) * shake.points;
        a.duration *= 1 + spread(r) * shake.durationShare;
    }
    return out;
}

ReplayTally shakyReplays(int n, const game::SwipeScript& script, int trials, float maxMs, const HandShake& shake) {
    ReplayTally tally;
    for (int i = 0; i < trials; ++i) {
        const std::uint64_t seed = std::uint64_t(i) + 1;
        game::HarnessOptions o;
        o.audio = false;
        game::LevelHarness h(o);
        // Seeded before playLevel, so the level's draws start from this trial's seed.
        h.engine().random.seed(seed);
        game::myVars().currentLvl = n;
        game::PlayResult r = h.playLevel(n, shaken(script, seed, shake), maxMs);
        ++tally.trials;
        if (r.kind == game::PlayResult::Kind::Won) {
            ++tally.won;
            continue;
        }
        tally.report += "trial " + std::to_string(i + 1) + ": " + game::resultName(r.kind) + " at " +
                        std::to_string(int(r.endMs)) + " ms" + (r.error.empty() ? "" : " (" + r.error + ")");
        if (!r.track.empty())
            tally.report += " near (" + std::to_string(int(r.track.back().x)) + ", " +
                            std::to_string(int(r.track.back().y)) + ")";
        tally.report += "\n";
    }
    return tally;
}

}  // namespace level_test
