// Designing level 74's scripts: run by hand with
// --gtest_also_run_disabled_tests (WOBI_SCRIPT=<file> for one of them).
// The patient player climbs the lane and holds on the landing under the
// upper left pot; the climb to the flower is a fixed run of swipes timed
// on that pot's steady beat (0, 3500, 7000 ... ms, 1200 ms of flame each).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/autopilot.h"
#include "support/hand_noise.h"
#include "support/test_support.h"

namespace {

using game::PlayResult;
using level_test::Waypoint;

struct Push {
    float at;
    int dx, dy;
};

game::ScriptAction swipe(const Push& p) {
    game::ScriptAction a;
    a.at = p.at;
    a.duration = 100;
    a.x0 = 160 - p.dx * 30.f;
    a.x1 = 160 + p.dx * 30.f;
    a.y0 = 300 - p.dy * 30.f;
    a.y1 = 300 + p.dy * 30.f;
    return a;
}

// Four pushes up out of the landing, three to the left into the flower.
std::vector<Push> climb(float shiftMs) {
    std::vector<Push> out;
    float t = 7730 + shiftMs;
    for (int i = 0; i < 4; ++i, t += 280) out.push_back({t, 0, -1});
    for (int i = 0; i < 3; ++i, t += 280) out.push_back({t, -1, 0});
    return out;
}

TEST(FirePotScripts, DISABLED_WriteLevel74Scripts) {
    struct Plan {
        const char* file;
        std::vector<Waypoint> route;
        float autopilotUntilMs;  // then the pushes take over
        std::vector<Push> pushes;
        bool mustWin;
    };
    const std::vector<Waypoint> toLanding{Waypoint(58, 300, 0, 14, 30), Waypoint(72, 250, 30000, 8, 25)};
    const std::vector<Plan> plans = {
        // Climb as the third flame dies.
        {"lvl74.swipes", toLanding, 7350, climb(0), true},
        // The same climb started while the flame still burns.
        {"lvl74_early.swipes", toLanding, 6650, climb(-700), false},
        // Across the lane's right edge into the lower pot's column.
        {"lvl74_pot1.swipes", {Waypoint(100, 372, 30000, 8, 30)}, 20000, {}, false},
        // Straight up the left edge of the lane, past the landing.
        {"lvl74_off.swipes", {Waypoint(40, 330, 0, 10, 30), Waypoint(40, 170, 0, 10, 30)}, 20000, {}, false},
    };
    const char* only = std::getenv("WOBI_SCRIPT");
    for (const Plan& plan : plans) {
        if (only && std::string(only) != plan.file) continue;
        level_test::AutopilotRun run = level_test::autopilot(74, plan.route, plan.autopilotUntilMs);
        game::SwipeScript s;
        for (const game::ScriptAction& a : run.script.actions)
            if (plan.pushes.empty() || a.at < plan.autopilotUntilMs) s.actions.push_back(a);
        for (const Push& p : plan.pushes) s.actions.push_back(swipe(p));
        auto h = level_test::harness();
        PlayResult r = h->playLevel(74, s, 30000);
        const bool ok = plan.mustWin ? r.kind == PlayResult::Kind::Won : r.kind == PlayResult::Kind::Died;
        EXPECT_TRUE(ok) << plan.file << ": " << game::resultName(r.kind) << " at " << r.endMs << " " << r.error;
        game::writeSwipeScript(level_test::dataPath(plan.file) + (ok ? "" : ".failed"), s);
        std::ofstream track(std::string("/tmp/fire_") + plan.file + ".track");
        for (size_t i = 0; i < r.track.size(); i += 6)
            track << r.track[i].ms << " " << r.track[i].x << " " << r.track[i].y << "\n";
    }
}

// How far the climb may be moved early or late and still win, with the
// shaken replays at each shift.
TEST(FirePotScripts, DISABLED_MeasureLevel74Window) {
    const std::vector<Waypoint> toLanding{Waypoint(58, 300, 0, 14, 30), Waypoint(72, 250, 30000, 8, 25)};
    level_test::AutopilotRun run = level_test::autopilot(74, toLanding, 7000);
    for (float shift = -650; shift <= 800; shift += 50) {
        game::SwipeScript s;
        for (const game::ScriptAction& a : run.script.actions)
            if (a.at < 7000 + shift - 250 && a.at < 7350) s.actions.push_back(a);
        for (const Push& p : climb(shift)) s.actions.push_back(swipe(p));
        auto h = level_test::harness();
        PlayResult r = h->playLevel(74, s, 30000);
        level_test::NoisyTally t = level_test::replayWithHandNoise(74, s, 30000);
        std::cout << "shift " << shift << ": " << game::resultName(r.kind) << " at " << r.endMs << ", shaken "
                  << t.won << "/" << t.trials << "\n";
    }
}

}  // namespace
