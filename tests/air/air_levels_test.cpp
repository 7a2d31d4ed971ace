// The Air world played headless, as a player would: every level is won by
// its committed script at human pace, every way to die in it kills, and the
// Aviator's win opens the Rocks world.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/autopilot.h"
#include "support/level_proof.h"
#include "support/noisy_replay.h"
#include "support/test_support.h"
#include "game/lvls/31-40/air.h"
#include "game/lvls/core/level_harness.h"
#include "game/lvls/lvlSelect/select.h"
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
using level_test::playToWinWithShot;

constexpr float kPlayLimitMs = 70000;

// --- Each level is won by its script ------------------------------------------------

class AirWin : public ::testing::TestWithParam<int> {};

TEST_P(AirWin, ScriptWinsAtHumanPace) {
    const int n = GetParam();
    ASSERT_GE(script("lvl" + std::to_string(n) + ".swipes").actions.size(), 3u);
    std::unique_ptr<game::LevelHarness> h;
    playToWinWithShot(n, kPlayLimitMs, h);
}

INSTANTIATE_TEST_SUITE_P(Air, AirWin, ::testing::Values(31, 32, 33, 36, 37, 39, 40),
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

// --- The Aviator ------------------------------------------------------------------------

constexpr int kAviator = 40;

TEST(AirBoss, WinOpensTheRocksAndHandsTheMusicToItsTrack) {
    game::HarnessOptions o;
    o.audio = true;
    game::LevelHarness h(o);
    game::MyVars& v = game::myVars();
    v.bgAudioOn = true;
    ASSERT_TRUE(h.enterLevel(kAviator));
    eng::Audio& audio = *h.engine().audio;
    EXPECT_EQ(v.musicArrayNum, game::kBossTrack);
    EXPECT_EQ(audio.playing(eng::Audio::kMusicChannel), v.MusicArray[game::kBossTrack]);
    ASSERT_TRUE(h.tapTitleCard());

    PlayResult r = h.play(script("lvl40.swipes"), kPlayLimitMs);
    ASSERT_EQ(r.kind, PlayResult::Kind::won) << game::resultName(r.kind) << " at " << r.endMs;
    EXPECT_EQ(v.musicArrayNum, 5);
    EXPECT_EQ(v.currentLvl, 41);
    EXPECT_EQ(v.highestLvl, 41);

    // The win screen saves the Rocks track with the progress and plays it.
    ASSERT_TRUE(h.kit().waitForScene("winning", 6000));
    eng::Box saved(*h.engine().storage, "myData");
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.getInt("musicArrayNum"), 5);
    EXPECT_EQ(saved.getInt("highestLvl"), 41);
    EXPECT_EQ(audio.playing(eng::Audio::kMusicChannel), v.MusicArray[5]);

    // The world picker opens the Rocks tile, and only that far.
    ASSERT_TRUE(h.engine().scenes.gotoScene("chooselevel"));
    ASSERT_TRUE(h.kit().waitForScene("chooselevel", 3000));
    eng::DisplayObject* rocks = h.engine().display.stage().findByName(game::levelGridSceneId(5));
    eng::DisplayObject* woods = h.engine().display.stage().findByName(game::levelGridSceneId(6));
    ASSERT_NE(rocks, nullptr);
    ASSERT_NE(woods, nullptr);
    EXPECT_TRUE(static_cast<bool>(rocks->onTap));
    EXPECT_FALSE(static_cast<bool>(woods->onTap));
}

// A player never swipes on the same millisecond twice, and the second flyer
// lands somewhere new every time: the script wins all the same.
TEST(AirBoss, ScriptWinsWhenPlayedLoosely) {
    const level_test::NoisyTally t = level_test::replayWithNoise(kAviator, script("lvl40.swipes"), 10, kPlayLimitMs);
    EXPECT_GE(t.wins, 9) << t.wins << " of " << t.trials;
}

// Where the circuit, the loops and the hat stand at their turning points.
TEST(AirBoss, CircuitLoopsAndHatKeepTheirTimes) {
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(kAviator));
    game::LevelScene& level = *h->level();
    const eng::DisplayObject& boss = *level.object("spikeBall");
    const eng::DisplayObject& hat = *level.object("bossHat");
    const eng::DisplayObject& flyer1 = *level.object("flyer1");
    const eng::DisplayObject& flyer2 = *level.object("flyer2");
    EXPECT_FLOAT_EQ(hat.y, boss.y - 25);
    ASSERT_TRUE(h->tapTitleCard());
    // The hero sits the run out: nothing touches it, nothing pulls it.
    level.hero()->body->setActive(false);
    auto playTo = [&](float ms) { ASSERT_EQ(h->play({}, ms).kind, PlayResult::Kind::playing) << ms; };
    // Each leg starts on the frame after the one before ends, so later
    // turning points come a frame or two late.
    constexpr float kNear = 3;
    for (float ms : {3500.f, 6500.f, 9000.f, 10000.f, 13000.f}) {
        playTo(ms);
        if (HasFatalFailure()) return;
        // The second flyer lands on its rows, never beyond x 55 to 300.
        if (ms != 9000.f) {
            EXPECT_NEAR(flyer2.y, std::fmod(ms, 6500.f) == 0 ? 73 : 419, kNear) << ms;
        }
        EXPECT_GE(flyer2.x, 55) << ms;
        EXPECT_LE(flyer2.x, 300) << ms;
        // The hat rides 20 above the boss.
        EXPECT_NEAR(hat.x, boss.x, kNear) << ms;
        EXPECT_NEAR(hat.y, boss.y - 20, kNear) << ms;
        if (ms == 9000.f) {
            // One circuit: the boss is back at its start.
            EXPECT_NEAR(boss.x, 81, kNear);
            EXPECT_NEAR(boss.y, 121, kNear);
        }
        if (ms == 10000.f) {
            // The first flyer at the lowest corner of its zigzag.
            EXPECT_NEAR(flyer1.x, 289, kNear);
            EXPECT_NEAR(flyer1.y, 441, kNear);
        }
    }
}

// On a very tall screen the flower keeps clear of the frame above it.
TEST(AirBoss, FlowerKeepsClearOfTheFrameOnTallScreens) {
    auto h = harness();
    for (auto [windowH, flowerY] : {std::pair{960, 30.f}, std::pair{1600, -40.f}}) {
        h->engine().resizeWindow(640, windowH);
        const game::LevelDef def = game::airLevel40();
        ASSERT_TRUE(def.flowerPosition);
        EXPECT_FLOAT_EQ(def.flowerPosition->x, 50) << windowH;
        EXPECT_FLOAT_EQ(def.flowerPosition->y, flowerY) << windowH;
    }
}

// Each lethal thing of the arena kills; for every draw of the second flyer's
// landings, what the hero touched is the thing the case names.
struct BossDeath {
    const char* name;
    const char* script;  // "" = no swipes: the hero sinks into the frame
    const char* killer;  // "frame", or the name the level keeps it under
    std::vector<std::uint64_t> seeds;  // 0 = the harness's own
};

void PrintTo(const BossDeath& c, std::ostream* os) { *os << c.name; }

// What the hero at `p` touches: the nearest lethal thing within its reach.
std::string touching(game::LevelScene& level, const game::TrackPoint& p) {
    constexpr float kHero = 29, kSlack = 4;
    // The frame: 50 beyond the sides, 100 beyond the top and bottom.
    const float wall = std::min({p.x + 50, 370 - p.x, p.y + 100, 580 - p.y});
    std::string best = "frame";
    float gap = wall - kHero;
    struct Reach {
        const char* name;
        float reach;  // the boss's circle; the flyer's spikes, at their longest
    };
    for (Reach r : {Reach{"spikeBall", 30}, Reach{"flyer1", 23}, Reach{"flyer2", 23}}) {
        const eng::DisplayObject* o = level.object(r.name);
        if (!o) continue;
        const float g = std::hypot(o->x - p.x, o->y - p.y) - kHero - r.reach;
        if (g < gap) {
            gap = g;
            best = r.name;
        }
    }
    return gap < kSlack ? best : "nothing";
}

class AirBossDeath : public ::testing::TestWithParam<BossDeath> {};

TEST_P(AirBossDeath, Kills) {
    const BossDeath& c = GetParam();
    SwipeScript s;
    if (*c.script) s = script(c.script);
    for (std::uint64_t seed : c.seeds) {
        auto h = harness();
        if (seed) h->engine().random.seed(seed);
        PlayResult r = h->playLevel(kAviator, s, kPlayLimitMs);
        ASSERT_EQ(r.kind, PlayResult::Kind::died) << c.name << " seed " << seed << ": " << game::resultName(r.kind);
        ASSERT_NE(h->level(), nullptr);
        ASSERT_FALSE(r.track.empty());
        EXPECT_EQ(touching(*h->level(), r.track.back()), c.killer) << c.name << " seed " << seed;
        EXPECT_FALSE(game::myVars().gameOn);
        EXPECT_EQ(game::myVars().musicArrayNum, game::kBossTrack);  // only the win hands over
    }
}

INSTANTIATE_TEST_SUITE_P(
    Air, AirBossDeath,
    ::testing::Values(
        // Left alone, the hero sinks into the frame below the screen.
        BossDeath{"Frame", "", "frame", {0, 1001}},
        // Hovering low in the middle: the boss's fourth leg ends beside the start.
        BossDeath{"Boss", "lvl40_boss.swipes", "spikeBall", {0, 1001, 1002}},
        // Waiting at the left edge halfway up: the first flyer's second corner.
        BossDeath{"FirstFlyer", "lvl40_flyer1.swipes", "flyer1", {0, 1001, 1002}},
        // Waiting in the one spot the boss and the first flyer never pass,
        // the second flyer finds the hero sooner or later.
        BossDeath{"SecondFlyer", "lvl40_flyer2.swipes", "flyer2", {1002, 1006, 1015}}),
    [](const ::testing::TestParamInfo<BossDeath>& i) { return std::string(i.param.name); });

// --- Designing the scripts -----------------------------------------------------------------
// Run by hand (--gtest_also_run_disabled_tests --gtest_filter=*WriteScripts*, WOBI_SCRIPT to
// pick one): steers the hero along each level's route and writes what it did.

struct Plan {
    const char* file;
    int level;
    std::vector<Waypoint> route;
    bool mustWin = true;
    std::uint64_t gameSeed = 0;  // 0 = the harness's own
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
        // Sink to the bottom edge, below the second flyer's lowest row, slide left to the
        // screen's edge, where it never goes, and climb it between the boss's and the first
        // flyer's visits to the flower.
        {"lvl40.swipes", 40, {{120, 472, 0, 22, 45}, {30, 474, 0, 16, 45}, {3, 474, 0, 6, 25}, {3, 300, 0, 15, 35},
                              {3, 120, 0, 15, 35}, {12, 38, 0, 10, 30}}},
        {"lvl40_boss.swipes", 40, {{159, 472, 30000, 10, 30}}, false},
        {"lvl40_flyer1.swipes", 40, {{120, 472, 0, 22, 45}, {30, 474, 0, 16, 45}, {3, 474, 0, 6, 25},
                                     {3, 311, 30000, 8, 30}}, false},
        {"lvl40_flyer2.swipes", 40, {{120, 472, 0, 22, 45}, {30, 474, 0, 16, 45}, {3, 474, 0, 6, 25},
                                     {3, 240, 0, 10, 35}, {62, 236, 60000, 8, 30}}, false, 1009},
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
        level_test::AutopilotRun run = level_test::autopilot(plan.level, plan.route, 60000, plan.gameSeed);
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
