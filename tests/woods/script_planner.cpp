// Finds a winning swipe script for a level by search, for designing a
// level's trail and its committed script. Not part of the checks: run it
// by hand with --gtest_also_run_disabled_tests --gtest_filter='*Plan*' and
// WOODS_PLAN=<level> and WOODS_LINE="x,y x,y ..." (the trail's centre line); it writes data/lvlN.swipes.
//
// Depth first over one action every 300 ms (none or a push each way),
// trying first the action whose short look-ahead gets furthest along the
// trail's centre line; a branch whose look-ahead dies is dropped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "testing/level_harness.h"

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

TEST(WoodsPlanner, DISABLED_PlanScript) {
    const char* which = std::getenv("WOODS_PLAN");
    ASSERT_NE(which, nullptr) << "set WOODS_PLAN=<level>";
    const int level = std::atoi(which);
    std::vector<eng::Vec2> line;
    if (const char* text = std::getenv("WOODS_LINE")) {
        float x = 0, y = 0;
        int used = 0;
        while (std::sscanf(text, " %f,%f%n", &x, &y, &used) == 2) {
            line.push_back({x, y});
            text += used;
        }
    }
    ASSERT_FALSE(line.empty());
    const float offWeight = std::getenv("WOODS_OFF") ? float(std::atof(std::getenv("WOODS_OFF"))) : 1.5f;
    const float lookMs = std::getenv("WOODS_LOOK") ? float(std::atof(std::getenv("WOODS_LOOK"))) : 1500;

    auto run = [&](const std::vector<int>& moves, float until) {
        game::HarnessOptions o;
        o.audio = false;
        game::LevelHarness h(o);
        PlayResult r = h.playLevel(level, toScript(moves), until);
        Outcome out{r.kind, -1e9f};
        if (!r.track.empty()) out.score = progress(line, r.track.back().x, r.track.back().y, offWeight);
        return out;
    };

    std::vector<int> moves;
    std::vector<std::vector<int>> options;  // untried moves at each depth
    // WOODS_PREFIX="1 4 4 ...": moves fixed by hand (0 none, 1 up, 2 down, 3 left, 4 right).
    if (const char* prefix = std::getenv("WOODS_PREFIX")) {
        int dir = 0, used = 0;
        while (std::sscanf(prefix, " %d%n", &dir, &used) == 1) {
            moves.push_back(dir);
            options.push_back({});
            prefix += used;
        }
    }
    int evaluations = 0;
    while (evaluations < 40000 && moves.size() < 200) {
        const float t = kFirstMs + kStepMs * float(moves.size());
        std::vector<std::pair<float, int>> ranked;
        bool won = false;
        for (int dir = 0; dir < 5 && !won; ++dir) {
            std::vector<int> next = moves;
            next.push_back(dir);
            Outcome o = run(next, t + lookMs);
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
        while (rest.empty() && !options.empty()) {
            moves.pop_back();
            rest = options.back();
            options.pop_back();
        }
        ASSERT_FALSE(rest.empty()) << "no way found";
        moves.push_back(rest.front());
        rest.erase(rest.begin());
        options.push_back(rest);
    }
    Outcome final = run(moves, kFirstMs + kStepMs * float(moves.size()) + 3000);
    if (const char* debug = std::getenv("WOODS_DEBUG")) game::writeSwipeScript(debug, toScript(moves));
    ASSERT_EQ(final.kind, PlayResult::Kind::Won) << "after " << evaluations << " runs";
    const std::string path = std::string(WOBI_TEST_DATA) + "/lvl" + std::to_string(level) + ".swipes";
    ASSERT_TRUE(game::writeSwipeScript(path, toScript(moves)));
    std::printf("wrote %s after %d runs\n", path.c_str(), evaluations);
}

}  // namespace
