/*
 * Hill climbing over swipe scripts: one random edit at a time is scored by noisy replays and kept
 * when it wins more trials or first loses later. Each kept edit moves the search to a new set of
 * trial seeds, and the final script is scored once more on a set apart. The window measure stands
 * alone: it replays without hand noise, shifting one action at a time until the level is no longer
 * won.
 */
#include "support/slack_search.h"

#include <algorithm>
#include <cmath>

#include "engine/system.h"
#include "testing/level_harness.h"

namespace level_test {

namespace {

using game::ScriptAction;
using game::SwipeScript;

constexpr std::uint64_t kSearchSeedBase = 500000;

struct Score {
    int won = 0;
    // Stays at 1e9 when nothing was lost, which ranks above a real loss time.
    double firstLossMs = 1e9;  // where the earliest lost trial ended
};

// Trials of one seed set (`round`); stops early once `needWon` is out of reach.
Score score(const SlackSearch& s, const SwipeScript& script, int round, int needWon = 0) {
    Score out;
    // Each round has 64 hand seeds to itself: with seed 77, round 0 starts at 500000 + 77000 * 64
    // = 5428000 and round 1 at 5428064. More than 64 trials would run into the next round's seeds.
    const std::uint64_t base = kSearchSeedBase + (s.seed * 1000 + std::uint64_t(round)) * 64;
    // With 16 trials and needWon 10, the seventh loss leaves at most 9 wins and ends the loop.
    // Such a cut score is good only for rejecting a candidate.
    for (int i = 0; i < s.trials && out.won + (s.trials - i) >= needWon; ++i) {
        game::HarnessOptions o;
        o.audio = false;
        o.seed = base * 7 + 131 * static_cast<std::uint64_t>(i);
        game::LevelHarness h(o);
        SwipeScript hand = withHandNoise(script, static_cast<std::uint32_t>(base + std::uint64_t(i)), s.noise);
        game::PlayResult r = h.playLevel(s.level, hand, s.limitMs);
        if (r.kind == game::PlayResult::Kind::Won) {
            ++out.won;
        } else {
            out.firstLossMs = std::min(out.firstLossMs, r.endMs);
        }
    }
    return out;
}

bool paced(const SwipeScript& s) {
    std::string error;
    return game::checkHumanPace(s, error);
}

void sortByTime(SwipeScript& s) {
    std::stable_sort(s.actions.begin(), s.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
}

// Directions are 0 right, 1 left, 2 down, 3 up, unlike the trail search's numbering. Each swipe is
// 60 points long through (160, 300), so 0 runs from (130, 300) to (190, 300).
ScriptAction swipeTowards(float at, int dir) {
    static const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    ScriptAction a;
    a.at = at;
    a.duration = 100;
    a.x0 = 160 - dx[dir] * 30.f;
    a.x1 = 160 + dx[dir] * 30.f;
    a.y0 = 300 - dy[dir] * 30.f;
    a.y1 = 300 + dy[dir] * 30.f;
    return a;
}

// Swipes whose push lands shortly before the first loss are the likely
// culprits; pick among them most of the time.
int pickAction(eng::Random& r, const SwipeScript& s, double lossMs) {
    std::vector<int> near;
    for (int i = 0; i < static_cast<int>(s.actions.size()); ++i) {
        const ScriptAction& a = s.actions[size_t(i)];
        const double lands = a.at + a.duration;
        // For a loss at 10000 ms this takes actions that end after 7500 and no later than 10000.
        if (lands <= lossMs && lands > lossMs - 2500) near.push_back(i);
    }
    if (!near.empty() && r.unit() < 0.75) return near[size_t(r.range(0, int(near.size()) - 1))];
    return r.range(0, int(s.actions.size()) - 1);
}

SwipeScript mutate(eng::Random& r, const SwipeScript& s, double lossMs) {
    SwipeScript c = s;
    // pickAction needs at least one action to choose from.
    if (c.actions.empty()) return c;
    const int i = pickAction(r, c, lossMs);
    ScriptAction& a = c.actions[size_t(i)];
    // A kind whose condition fails falls on to the later branches: 7 on a lone swipe adds one
    // instead of emptying the script, while 6, 8 or 9 on a tap changes nothing.
    const int kind = r.range(0, 9);
    if (kind <= 3) {
        a.at = std::max(0.f, a.at + float(r.range(-8, 8)) * 10);  // move one
    } else if (kind <= 5) {
        const float d = float(r.range(-10, 30)) * 30;  // wait longer (or less) before it
        // Shifting the whole tail keeps the gaps inside it, except where a time is clamped at 0.
        // The gap before the tail may become too short; widenSlack then skips the candidate.
        for (size_t k = size_t(i); k < c.actions.size(); ++k) c.actions[k].at = std::max(0.f, c.actions[k].at + d);
    } else if (kind == 6 && a.kind == ScriptAction::Kind::Swipe) {
        a = swipeTowards(a.at, r.range(0, 3));  // turn it
    } else if (kind == 7 && c.actions.size() > 1) {
        c.actions.erase(c.actions.begin() + i);
    } else if (a.kind == ScriptAction::Kind::Swipe) {
        // The new swipe is built before push_back can move the storage that a refers to; a must
        // not be used afterwards.
        c.actions.push_back(swipeTowards(a.at + float(r.range(25, 60)) * 10, r.range(0, 3)));
    }
    sortByTime(c);
    return c;
}

}  // namespace

SlackResult widenSlack(const SlackSearch& search, const SwipeScript& start) {
    eng::Random r(search.seed);
    SlackResult best{start, 0, search.trials};
    // Candidates are compared on one seed set; a winner is scored again on a
    // fresh set, so a lucky score does not stand in the way of real progress.
    int round = 0;
    Score bestScore = score(search, start, round);
    best.won = bestScore.won;
    auto say = [&](const std::string& line) {
        if (search.log) search.log(line);
    };
    say("start: won " + std::to_string(best.won) + " of " + std::to_string(search.trials));
    for (int step = 0; step < search.steps && best.won < search.trials; ++step) {
        SwipeScript c = mutate(r, best.script, bestScore.firstLossMs);
        if (!paced(c)) continue;
        // Passing the current best lets a hopeless candidate stop early, while a tie still plays
        // all its trials so that the first losses can be compared.
        Score sc = score(search, c, round, bestScore.won);
        // Equal scores with a later first loss are progress too.
        const bool better = sc.won > bestScore.won || (sc.won == bestScore.won && sc.firstLossMs > bestScore.firstLossMs + 1);
        if (!better) continue;
        best.script = c;
        // The fresh score becomes the bar for later candidates even when it is lower than sc, so
        // best.won can go down. Those candidates use the same new round.
        bestScore = score(search, c, ++round);
        best.won = bestScore.won;
        say("step " + std::to_string(step) + ": won " + std::to_string(sc.won) + ", on fresh seeds " +
            std::to_string(bestScore.won) + ", first loss at " +
            std::to_string(int(std::min(bestScore.firstLossMs, 1e8))) + " ms");
    }
    // The found script on seeds it never met.
    SlackSearch check = search;
    check.trials = 2 * search.trials;
    // The round grows by at most one per step, so 1 << 20 stays out of the loop's reach for fewer
    // than about a million steps.
    best.checkedWon = score(check, best.script, 1 << 20).won;
    best.checkedTrials = check.trials;
    return best;
}

SwipeWindow narrowestWindow(int level, const SwipeScript& s, float limitMs, float maxMs) {
    auto wins = [&](const SwipeScript& c) {
        game::HarnessOptions o;
        o.audio = false;
        game::LevelHarness h(o);
        return h.playLevel(level, c, limitMs).kind == game::PlayResult::Kind::Won;
    };
    // Moved by d; later swipes keep the gap, an early one stops at it.
    auto moved = [&](size_t i, float d) {
        SwipeScript c = s;
        c.actions[i].at = std::max(0.f, c.actions[i].at + d);
        const ScriptAction* last = nullptr;
        // Runs in the script's own order, before sorting, so a swipe moved early cannot overtake
        // the swipe before it, and a late one pushes its followers along.
        for (size_t k = 0; k < c.actions.size(); ++k) {
            ScriptAction& a = c.actions[k];
            if (a.kind != ScriptAction::Kind::Swipe) continue;
            if (last && a.at < last->at + game::kHumanSwipeGapMs) a.at = last->at + game::kHumanSwipeGapMs;
            last = &a;
        }
        sortByTime(c);
        return c;
    };
    SwipeWindow narrowest;
    float narrowestSpan = 1e9f;
    for (size_t i = 0; i < s.actions.size(); ++i) {
        SwipeWindow w;
        w.action = int(i);
        // Stops at the first step that does not win: wins at 10 and 20 and a loss at 30 give 20,
        // even if 40 would win again.
        for (float d = 10; d <= maxMs && wins(moved(i, -d)); d += 10) w.earlyMs = d;
        for (float d = 10; d <= maxMs && wins(moved(i, d)); d += 10) w.lateMs = d;
        // On a tie the earlier action stays; an empty script returns action -1.
        if (w.earlyMs + w.lateMs < narrowestSpan) {
            narrowestSpan = w.earlyMs + w.lateMs;
            narrowest = w;
        }
    }
    return narrowest;
}

}  // namespace level_test
