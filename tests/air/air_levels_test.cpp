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
#include "support/level_proof_tests.h"
#include "support/test_support.h"
#include "game/lvls/31-40/air.h"
#include "testing/level_harness.h"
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
using level_test::LevelDeath;
using level_test::LevelWin;
using level_test::playToWin;

constexpr float kPlayLimitMs = 70000;

// --- Each level is won by its script ------------------------------------------------

INSTANTIATE_TEST_SUITE_P(Air, LevelWin,
                         ::testing::ValuesIn(level_test::winCases({31, 32, 33, 34, 36, 37, 38, 39, 40}, kPlayLimitMs,
                                                                  /*shot=*/true)),
                         level_test::winCaseName);

// Level 38's win throws the lever on the way round: the ball lies below the
// screen, its body with it, and the lever is over.
TEST(AirLever, TheWinOfLevel38DropsTheBall) {
    std::unique_ptr<game::LevelHarness> h;
    playToWin(38, kPlayLimitMs, h);
    ASSERT_NE(h->level(), nullptr);
    const eng::DisplayObject* ball = h->level()->object("img");
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->y, 500);
    EXPECT_FLOAT_EQ(h->level()->object("switch")->rotation, 50);
}


// --- Every way to die --------------------------------------------------------------------

using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(Air, LevelDeath,
                         ::testing::Values(
                             // Left alone, the hero sinks off the cloud.
                             DeathCase{"Level31FallsOff", 31, "", W::OffPath},
                             // Waiting in the dip of the cloud: the first flyer sweeps through it.
                             DeathCase{"Level31Flyer", 31, "lvl31_flyer.swipes", W::OnPath},
                             // Left alone, the hero sinks against the turning hull; or it pushes
                             // into the wall beside the floor.
                             DeathCase{"Level32SinksOntoTheHull", 32, "", W::OnPath},
                             DeathCase{"Level32Hull", 32, "lvl32_hull.swipes", W::OnPath},
                             // Left alone, the hero is left behind by its cloud; or it sinks
                             // onto the carrier under the cloud.
                             DeathCase{"Level33LeftBehind", 33, "", W::OffPath},
                             DeathCase{"Level33Carrier", 33, "lvl33_carrier.swipes", W::OnPath},
                             DeathCase{"Level36FallsOff", 36, "", W::OffPath},
                             // Waiting in the gap of the upper rotors: a blade comes round.
                             DeathCase{"Level36Rotor", 36, "lvl36_rotor.swipes", W::OnPath},
                             // Left alone, the hero sinks off the path; waiting, the chaser finds it.
                             DeathCase{"Level39FallsOff", 39, "", W::OffPath},
                             DeathCase{"Level39Chaser", 39, "lvl39_chaser.swipes", W::OnPath},
                             // Left alone, the hero sinks onto the first carrier.
                             DeathCase{"Level37SinksOntoTheCarrier", 37, "", W::OnPath},
                             // Left alone, the hero sinks off the pad before the cup comes; or it
                             // drops off the pad too soon, onto the cup's rim.
                             DeathCase{"Level34FallsOff", 34, "", W::OffPath},
                             DeathCase{"Level34Hull", 34, "lvl34_hull.swipes", W::OnPath},
                             // The same two at level 38's start cross; riding round without
                             // throwing the lever, the hero meets the spiked ball.
                             DeathCase{"Level38FallsOff", 38, "", W::OffPath},
                             DeathCase{"Level38Hull", 38, "lvl34_hull.swipes", W::OnPath},
                             DeathCase{"Level38SpikeBall", 38, "lvl38_ball.swipes", W::OnPath}),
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
    ASSERT_EQ(r.kind, PlayResult::Kind::Won) << game::resultName(r.kind) << " at " << r.endMs;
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
    auto playTo = [&](float ms) { ASSERT_EQ(h->play({}, ms).kind, PlayResult::Kind::Playing) << ms; };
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
        ASSERT_EQ(r.kind, PlayResult::Kind::Died) << c.name << " seed " << seed << ": " << game::resultName(r.kind);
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

// Riding a piece that circles a pivot (its anchor point), as the cup's
// floor does: the target is the point at `radius` on the piece's axis, led
// along its motion so that the pilot matches the piece's speed instead of
// trailing it. The radius follows a schedule of (piece's rotation, radius)
// points; the ride ends once the piece has turned to `untilRotation`.
struct Ride {
    const char* object;
    std::vector<std::pair<float, float>> radiusAt;
    float untilRotation;
    eng::Vec2 pivot{160, 240};
    float degPerSec = 17.95f;
};

Waypoint ride(std::vector<Waypoint>& route, size_t index, Ride r) {
    Waypoint w(0, 0, 0, 0, 140, [&route, index, r](game::LevelScene& level) {
        const eng::DisplayObject* o = level.object(r.object);
        if (!o) return true;
        // Aim where the piece is a step ahead (the pilot acts a little later).
        const float rot = o->rotation + r.degPerSec * 0.15f;
        float radius = r.radiusAt.front().second;
        for (size_t i = 1; i < r.radiusAt.size(); ++i) {
            const auto [r0, a] = r.radiusAt[i - 1];
            const auto [r1, b] = r.radiusAt[i];
            if (rot >= r0) radius = rot >= r1 ? b : a + (b - a) * (rot - r0) / (r1 - r0);
        }
        const float t = rot * 3.14159265f / 180.f, w = r.degPerSec * 3.14159265f / 180.f;
        const float px = r.pivot.x + radius * std::sin(t), py = r.pivot.y - radius * std::cos(t);
        // The pilot wants 1.2 x the distance to its target as its speed: a lead of
        // speed / 1.2 asks for the piece's speed plus a pull onto the point.
        route[index].x = px + radius * w * std::cos(t) / 1.2f;
        route[index].y = py + radius * w * std::sin(t) / 1.2f;
        const bool done = o->rotation >= r.untilRotation;
        if (done) route[index].reach = 1e6f;
        return done;
    });
    return w;
}

// Where the cup's floor stands: 124 from the screen centre, starting at
// the lower left and turning clockwise at 359 degrees every 20 s.
const level_test::Orbit kCupOrbit{160, 240, 145, 17.95f};

// Heading right along the top with the cup coming up from behind, until it is
// under the hero (the floor at the top).
Waypoint aboard(float y = 75, float untilRotation = 362) {
    return {260, y, 0, 1e6f, 55, [=](game::LevelScene& l) {
                return l.object("crossFloor")->rotation >= untilRotation;
            }};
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
        // Wait on the pad's left, drop into the cup as it comes up under the pad, ride it
        // round through the right and the bottom to the flower on the left.
        {"lvl34.swipes", 34, {{118, 40, 5300}, aboard(), {0, 0}}},
        // Down off the pad as the cup comes under it: onto the rim.
        {"lvl34_hull.swipes", 34, {{160, 50, 5600}, {160, 100, 30000}}, false},
        // As in level 34, reaching out of the cup to the lever on the way round, and on to the
        // flower at the upper left once the ball is gone.
        {"lvl38.swipes", 38, {{130, 45, 5300}, aboard(110, 356), {0, 0}}},
        // The same ride without the lever: the ball is still there.
        {"lvl38_ball.swipes", 38, {{130, 45, 5300}, aboard(110, 356), {0, 0}}, false},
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
            if (plan.file == std::string("lvl34.swipes")) {
                // Down into the cup as it passes under the pad, round with it to the flower.
                r[2] = ride(r, 2, {"crossFloor", {{362, 172}, {382, 138}, {560, 138}, {600, 130}}, 660});
            }
            const std::string f = plan.file;
            if (f == "lvl38.swipes" || f == "lvl38_ball.swipes") {
                // Out towards the lever as the cup passes it, then up out of the mouth to the flower.
                const float lever = f == "lvl38.swipes" ? 160 : 130;
                r[2] = ride(r, 2, {"crossFloor", {{356, 165}, {376, 130}, {490, 130}, {494, lever}, {512, lever},
                                                  {550, 130}, {660, 130}, {680, 168}}, 720});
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
        const level_test::AutopilotHand exact{
            .lagMs = 0, .gameSeed = plan.gameSeed, .noise = {.startMs = 0, .pointPts = 0, .durationPart = 0}};
        level_test::AutopilotRun run = level_test::autopilot(plan.level, plan.route, 60000, &exact);
        const bool ok = plan.mustWin ? run.result.kind == PlayResult::Kind::Won
                                     : run.result.kind == PlayResult::Kind::Died;
        EXPECT_TRUE(ok) << plan.file << ": " << game::resultName(run.result.kind) << " at " << run.result.endMs;
        std::ofstream f(dataPath(plan.file) + (ok ? "" : ".failed"));
        f << formatSwipeScript(run.script);
        std::ofstream track(std::string("/tmp/air_") + plan.file + ".track");
        for (size_t i = 0; i < run.result.track.size(); i += 30)
            track << run.result.track[i].ms << " " << run.result.track[i].x << " " << run.result.track[i].y << "\n";
    }
}

}  // namespace
