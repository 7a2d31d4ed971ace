// The Air world played headless, as a player would: every level is won by
// its committed script at human pace, and every way to die in it kills.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/autopilot.h"
#include "support/level_proof.h"
#include "support/test_support.h"
#include "game/lvls/core/level_harness.h"
#include "game/myvars.h"

namespace {

using game::PlayResult;
using game::SwipeScript;
using level_test::Waypoint;
using level_test::dataPath;
using level_test::harness;
using level_test::script;
using level_test::DeathCase;
using level_test::expectDeath;
using level_test::playToWin;

constexpr float kPlayLimitMs = 70000;

// --- Each level is won by its script ------------------------------------------------

class AirWin : public ::testing::TestWithParam<int> {};

TEST_P(AirWin, ScriptWinsAtHumanPace) {
    const int n = GetParam();
    ASSERT_GE(script("lvl" + std::to_string(n) + ".swipes").actions.size(), 3u);
    std::unique_ptr<game::LevelHarness> h;
    playToWin(n, kPlayLimitMs, h);
}

// The same route under a person's hand: a little early or late, a little off.
TEST_P(AirWin, WinsUnderAPersonsHand) { level_test::expectWinsUnderHandNoise(GetParam(), kPlayLimitMs); }

INSTANTIATE_TEST_SUITE_P(Air, AirWin, ::testing::Values(31, 32, 33, 36, 37, 39),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

// --- Every way to die --------------------------------------------------------------------

class AirDeath : public ::testing::TestWithParam<DeathCase> {};

TEST_P(AirDeath, Kills) {
    expectDeath(GetParam());
}

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(Air, AirDeath,
                         ::testing::Values(
                             // Left alone, the hero sinks off the cloud.
                             DeathCase{"Level31FallsOff", 31, "", W::offPath},
                             // Waiting in the dip of the cloud: the first flyer sweeps through it.
                             DeathCase{"Level31Flyer", 31, "lvl31_flyer.swipes", W::onPath},
                             // Left alone, the hero sinks against the turning hull; or it pushes
                             // into the wall beside the floor.
                             DeathCase{"Level32SinksOntoTheHull", 32, "", W::onPath},
                             DeathCase{"Level32Hull", 32, "lvl32_hull.swipes", W::onPath},
                             // Left alone, the hero is left behind by its cloud; or it sinks
                             // onto the carrier under the cloud.
                             DeathCase{"Level33LeftBehind", 33, "", W::offPath},
                             DeathCase{"Level33Carrier", 33, "lvl33_carrier.swipes", W::onPath},
                             DeathCase{"Level36FallsOff", 36, "", W::offPath},
                             // Waiting in the gap of the upper rotors: a blade comes round.
                             DeathCase{"Level36Rotor", 36, "lvl36_rotor.swipes", W::onPath},
                             // Left alone, the hero sinks off the path; waiting, the chaser finds it.
                             DeathCase{"Level39FallsOff", 39, "", W::offPath},
                             DeathCase{"Level39Chaser", 39, "lvl39_chaser.swipes", W::onPath},
                             // Left alone, the hero sinks onto the first carrier.
                             DeathCase{"Level37SinksOntoTheCarrier", 37, "", W::onPath}),
                         [](const ::testing::TestParamInfo<DeathCase>& i) { return std::string(i.param.name); });

// --- Designing the scripts -----------------------------------------------------------------
// Run by hand (--gtest_also_run_disabled_tests --gtest_filter=*WriteScripts*, WOBI_SCRIPT to
// pick one): steers the hero along each level's route and writes what it did.

struct Plan {
    const char* file;
    int level;
    std::vector<Waypoint> route;
    bool mustWin = true;
};

// A waypoint that rides along with a moving object (at `offset` from it)
// until `done` holds. The pilot reads its waypoints afresh at every step,
// so the wait condition keeps the target on the object.
struct Follow {
    const char* object;
    eng::Vec2 offset;
    std::function<bool(game::LevelScene&)> done;
    float leadS = 0.6f;  // how far ahead of the object to aim, in seconds of its motion
};

// The target leads the object by its speed over the last step, so the
// hero keeps up with it instead of trailing behind.
Waypoint follow(std::vector<Waypoint>& route, size_t index, Follow f) {
    struct Seen {
        eng::Vec2 at{};
        double ms = -1;
        eng::Vec2 speed{};
    };
    auto seen = std::make_shared<Seen>();
    return Waypoint(0, 0, 0, 1e6f, 45, [&route, index, f, seen](game::LevelScene& level) {
        if (const eng::DisplayObject* o = level.object(f.object)) {
            const double now = level.engine->nowMs();
            if (seen->ms >= 0 && now > seen->ms) {
                const float dt = static_cast<float>(now - seen->ms) / 1000.f;
                seen->speed = {(o->x - seen->at.x) / dt, (o->y - seen->at.y) / dt};
            }
            seen->at = {o->x, o->y};
            seen->ms = now;
            route[index].x = o->x + f.offset.x + seen->speed.x * f.leadS;
            route[index].y = o->y + f.offset.y + seen->speed.y * f.leadS;
        }
        return f.done(level);
    });
}

const std::vector<Plan>& plans() {
    static std::vector<Plan> p = {
        // Wait on the right until the triangle's flyer has crossed the dip going down, through the
        // dip behind it, then up the left while the shuttling flyer is away from the flower.
        {"lvl31.swipes", 31, {{268, 150}, {284, 230, 16500}, {250, 276, 0, 16, 40}, {180, 260, 19300, 14, 40},
                              {118, 232, 0, 16, 45}, {92, 182, 0, 16, 45}, {60, 150, 0, 14, 45}}},
        {"lvl31_flyer.swipes", 31, {{268, 150}, {284, 230}, {250, 276}, {205, 262, 30000}}, false},
        // Wait below the upper rotors, then climb through their gap behind a blade of each.
        {"lvl36.swipes", 36, {{290, 350}, {226, 306, 12400}, {205, 250, 0, 16, 40}, {190, 186, 0, 16, 40}, {204, 110, 0, 16, 40}, {120, 46}, {30, 52}}},
        {"lvl36_rotor.swipes", 36, {{290, 350}, {220, 300}, {190, 186, 30000}}, false},
        {"lvl33.swipes", 33, {{0, 0}, {0, 0}, {80, 335, 0, 14, 50}}},
        {"lvl32.swipes", 32, {{0, 0}, {157, 296, 0, 10, 30}}},
        // Into the hull's wall beside the floor.
        {"lvl32_hull.swipes", 32, {{214, 124, 30000}}, false},
        // Ahead of the chaser all the way.
        {"lvl39.swipes", 39, {{113, 58, 0, 22, 50}, {200, 54, 0, 24, 55}, {248, 64, 0, 24, 50}, {262, 128, 0, 24, 50},
                              {252, 180, 0, 24, 50}, {200, 190, 0, 24, 55}, {170, 214, 0, 24, 50},
                              {188, 262, 0, 24, 55}, {220, 305, 0, 24, 55}, {248, 345, 0, 14, 50}}},
        // Waiting at the start: the chaser comes.
        {"lvl39_chaser.swipes", 39, {{80, 66, 30000}}, false},
        {"lvl37.swipes", 37, {{0, 0}, {0, 0}, {0, 0}, {72, 50, 0, 14, 50}}},
        // Down onto the carrier under the rider.
        {"lvl33_carrier.swipes", 33, {{60, 150, 30000}}, false},
    };
    static bool followersSet = false;
    if (!followersSet) {
        followersSet = true;
        for (Plan& plan : p) {
            std::vector<Waypoint>& r = plan.route;
            if (plan.file == std::string("lvl33.swipes")) {
                // Over the rider until the lever is thrown, then on with it down to the flower.
                r[0] = follow(r, 0, {"rider", {12, -30}, [](game::LevelScene& l) {
                                         return l.object("switch")->rotation > 40;
                                     }});
                r[1] = follow(r, 1, {"rider", {-12, -26}, [](game::LevelScene& l) {
                                         const eng::DisplayObject* c = l.object("carrier");
                                         return c->x < 185 && c->y > 385;
                                     }, 0.8f});
            }
            if (plan.file == std::string("lvl32.swipes")) {
                // On the floor, down the shaft to the flower.
                r[0] = follow(r, 0, {"crossFloor", {0, 0}, [](game::LevelScene& l) {
                                         return l.object("cup")->y > 272;
                                     }});
            }
            if (plan.file == std::string("lvl37.swipes")) {
                auto y = [](game::LevelScene& l, const char* n) { return l.object(n)->y; };
                auto x = [](game::LevelScene& l, const char* n) { return l.object(n)->x; };
                // On the right of the first cloud until the second comes down beside it ...
                r[0] = follow(r, 0, {"levelImage", {30, -28}, [=](game::LevelScene& l) {
                                         return x(l, "levelImage") > 135 && y(l, "levelImage2") > 350;
                                     }});
                // ... up on the left of the second until the third is low beside it ...
                r[1] = follow(r, 1, {"levelImage2", {-30, -28}, [=](game::LevelScene& l) {
                                         return y(l, "levelImage2") < 160 && y(l, "levelImage3") > 140;
                                     }});
                // ... up with the third to the top, then over to the flower.
                r[2] = follow(r, 2, {"levelImage3", {-20, -28}, [=](game::LevelScene& l) {
                                         return y(l, "levelImage3") < 62;
                                     }});
            }
        }
    }
    return p;
}

TEST(AirScripts, DISABLED_WriteScripts) {
    const char* only = std::getenv("WOBI_SCRIPT");
    for (const Plan& plan : plans()) {
        if (only && std::string(only) != plan.file) continue;
        level_test::AutopilotRun run = level_test::autopilot(plan.level, plan.route);
        const bool ok = plan.mustWin ? run.result.kind == PlayResult::Kind::won
                                     : run.result.kind == PlayResult::Kind::died;
        EXPECT_TRUE(ok) << plan.file << ": " << game::resultName(run.result.kind) << " at " << run.result.endMs;
        std::ofstream f(dataPath(plan.file) + (ok ? "" : ".failed"));
        f << formatSwipeScript(run.script);
        std::ofstream track(std::string("/tmp/air_") + plan.file + ".track");
        for (size_t i = 0; i < run.result.track.size(); i += 30)
            track << run.result.track[i].ms << " " << run.result.track[i].x << " " << run.result.track[i].y << "\n";
    }
}

}  // namespace
