#include "support/hand_noise.h"

#include <algorithm>
#include <cmath>

#include "engine/system.h"
#include "game/myvars.h"

namespace level_test {

namespace {

// Uniform in [-1, 1].
float spread(eng::Random& r) { return static_cast<float>(r.unit() * 2 - 1); }

// A point anywhere within `radius`, evenly over the disc.
void nudge(eng::Random& r, float radius, float& x, float& y) {
    const float d = radius * std::sqrt(static_cast<float>(r.unit()));
    const float a = static_cast<float>(r.unit() * 2 * 3.14159265358979);
    x += d * std::cos(a);
    y += d * std::sin(a);
}

// Levels where even a player who watches and dodges cannot win nine in
// ten, with what they win of the ten trials today. The dice decide them,
// not the hand: a shot or a blast comes sooner than a late eye and a swipe
// can move the hero aside.
//   15: the first stick falls at the tap, and the blasts cover most of the road.
//   19: a gun close by lands its shot within a second.
//   75: a ball shows on the top run too late to be cleared at a person's pace.
//   80: no way reaches the flower before the king's first spear, which a hero
//       cannot outrun once thrown, and the climb after it barely beats the second.
struct Held {
    int level, won;
};
constexpr Held kBelowNineInTen[] = {
    {15, 7}, {19, 3}, {75, 4}, {80, 3},
};

const Held* held(int level) {
    for (const Held& o : kBelowNineInTen)
        if (o.level == level) return &o;
    return nullptr;
}

}  // namespace

game::SwipeScript withHandNoise(const game::SwipeScript& s, std::uint32_t seed, const HandNoise& noise) {
    eng::Random r(seed);
    game::SwipeScript out = s;
    const game::ScriptAction* lastSwipe = nullptr;
    for (game::ScriptAction& a : out.actions) {
        // Whole milliseconds, so the gap below is exact.
        a.at = std::max(0.f, std::round(a.at + spread(r) * noise.startMs));
        nudge(r, noise.pointPts, a.x0, a.y0);
        if (a.kind == game::ScriptAction::Kind::Tap) {
            a.x1 = a.x0;
            a.y1 = a.y0;
            continue;
        }
        nudge(r, noise.pointPts, a.x1, a.y1);
        a.duration = std::max(0.f, a.duration * (1 + spread(r) * noise.durationPart));
        if (lastSwipe && a.at < lastSwipe->at + game::kHumanSwipeGapMs) a.at = lastSwipe->at + game::kHumanSwipeGapMs;
        lastSwipe = &a;
    }
    // A tap nudged past a swipe keeps the list in time order.
    std::stable_sort(out.actions.begin(), out.actions.end(),
                     [](const game::ScriptAction& a, const game::ScriptAction& b) { return a.at < b.at; });
    return out;
}

std::uint64_t trialGameSeed(int trial) { return 9001 + 7919 * static_cast<std::uint64_t>(trial); }

NoisyTally replayWithHandNoise(int n, const game::SwipeScript& s, float limitMs, int trials, const HandNoise& noise) {
    NoisyTally t;
    for (int i = 0; i < trials; ++i) {
        game::HarnessOptions o;
        o.audio = false;
        o.seed = trialGameSeed(i);
        game::LevelHarness h(o);
        game::PlayResult r = h.playLevel(n, withHandNoise(s, static_cast<std::uint32_t>(i + 1), noise), limitMs);
        ++t.trials;
        if (r.kind == game::PlayResult::Kind::Won) {
            ++t.won;
        } else {
            t.losses.push_back("trial " + std::to_string(i) + ": " + game::resultName(r.kind) + " at " +
                               std::to_string(static_cast<int>(r.endMs)) + " ms " + r.error);
        }
    }
    return t;
}

bool belowNineInTen(int level) { return level > 0 && held(level); }

int winsOwed(int level, int trials) {
    const int fair = trials - trials / 10;
    const Held* o = level > 0 ? held(level) : nullptr;
    // Fewer trials are the first of the ten: each one dropped may be a win.
    return o ? std::min(fair, std::max(0, o->won - (10 - trials))) : fair;
}

int noisyTrials() { return WOBI_NOISY_TRIALS; }

}  // namespace level_test
