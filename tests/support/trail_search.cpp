/*
 * Backtracking search over a list of moves, one per time slot, replaying the level from its start
 * for each candidate. A win ends the search, a move still in play after its look-ahead is ranked
 * by progress along the line, and other outcomes are dropped. The best move is taken and the rest
 * wait in a stack beside the list for when a later slot has no way on. The finished list is then
 * replayed with extra time, and that run decides whether the result counts as won.
 */
#include "support/trail_search.h"

#include <algorithm>
#include <cmath>

#include "testing/level_harness.h"

namespace level_test {
namespace {

using game::PlayResult;
using game::ScriptAction;
using game::SwipeScript;

constexpr float kStepMs = 300;
constexpr float kFirstMs = 400;

ScriptAction push(int dir, float at) {
    static const float d[5][4] = {{0, 0, 0, 0}, {160, 330, 160, 270}, {160, 270, 160, 330},
                                  {190, 300, 130, 300}, {130, 300, 190, 300}};
    ScriptAction a;
    a.at = at;
    a.x0 = d[dir][0];
    a.y0 = d[dir][1];
    a.x1 = d[dir][2];
    a.y1 = d[dir][3];
    a.duration = 100;
    return a;
}

// A 0 adds no action but still uses up its slot: {1, 0, 4} pushes up at 400 ms and right at 1000
// ms.
SwipeScript toScript(const std::vector<int>& moves) {
    SwipeScript s;
    for (size_t i = 0; i < moves.size(); ++i)
        if (moves[i]) s.actions.push_back(push(moves[i], kFirstMs + kStepMs * float(i)));
    return s;
}

// Arc length along the line to the point nearest to p, less how far off it is.
float progress(const std::vector<eng::Vec2>& line, float x, float y, float offWeight) {
    float nearest = 1e9f, best = 0, walked = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        eng::Vec2 a = line[i], b = line[i + 1];
        float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        float t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (len * len), 0.f, 1.f);
        float px = a.x + t * dx, py = a.y + t * dy;
        float off = std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
        if (off < nearest) {
            nearest = off;
            // On a single stretch from (0, 0) to (100, 0), the point (40, 10) with weight 1.5
            // scores 40 - 15 = 25.
            best = walked + t * len - offWeight * off;
        }
        walked += len;
    }
    return best;
}

struct Outcome {
    PlayResult::Kind kind;
    float score;
};

}  // namespace

TrailResult searchAlongTrail(const TrailSearch& search) {
    auto run = [&](const std::vector<int>& moves, float until) {
        game::HarnessOptions o;
        o.audio = false;
        game::LevelHarness h(o);
        PlayResult r = h.playLevel(search.level, toScript(moves), until);
        // A run without a track keeps this score and so ranks last.
        Outcome out{r.kind, -1e9f};
        if (!r.track.empty()) out.score = progress(search.line, r.track.back().x, r.track.back().y, search.offWeight);
        return out;
    };

    TrailResult result;
    std::vector<int> moves = search.prefix;
    // Must stay as long as moves, since backing up pops both together. Prefix moves get empty
    // lists, so they have no alternatives to return to.
    std::vector<std::vector<int>> options(moves.size());  // untried moves at each depth
    int& evaluations = result.evaluations;
    // 200 moves put the last slot at 400 + 300 * 199 = 60100 ms.
    while (evaluations < 40000 && moves.size() < 200) {
        const float t = kFirstMs + kStepMs * float(moves.size());
        std::vector<std::pair<float, int>> ranked;
        bool won = false;
        for (int dir = 0; dir < 5 && !won; ++dir) {
            std::vector<int> next = moves;
            next.push_back(dir);
            Outcome o = run(next, t + search.lookMs);
            ++evaluations;
            if (o.kind == PlayResult::Kind::Won) {
                moves = next;
                won = true;
            } else if (o.kind == PlayResult::Kind::Playing) {
                ranked.push_back({o.score, dir});
            }
        }
        if (won) break;
        std::sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first > b.first; });
        std::vector<int> rest;
        for (auto& r : ranked) rest.push_back(r.second);
        // Undoes moves until one has an untried alternative. When none is left, moves is empty
        // too, and so is the script returned.
        while (rest.empty() && !options.empty()) {
            moves.pop_back();
            rest = options.back();
            options.pop_back();
        }
        if (rest.empty()) {
            result.error = "no way found";
            result.script = toScript(moves);
            return result;
        }
        moves.push_back(rest.front());
        rest.erase(rest.begin());
        options.push_back(rest);
    }
    result.script = toScript(moves);
    // Lasts 3300 ms past the last slot's time, so a win seen within the default 1500 ms look-ahead
    // fits inside it.
    result.won = run(moves, kFirstMs + kStepMs * float(moves.size()) + 3000).kind == PlayResult::Kind::Won;
    if (!result.won) result.error = "no win after " + std::to_string(evaluations) + " runs";
    return result;
}

}  // namespace level_test
