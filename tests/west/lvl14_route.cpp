#include "lvl14_route.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "game/lvls/core/level_scene.h"
#include "support/route_geometry.h"

namespace west_routes {

namespace {

using eng::Vec2;
using level_test::segmentDistance;
using level_test::Waypoint;

// The middle of the road as it is drawn, door to flower.
constexpr Vec2 kRoad[] = {
    {22, 166},  {23, 174},  {24, 185},  {26, 199},  {27, 213},  {29, 227},  {30, 240},  {31, 254},  {32, 269},
    {33, 283},  {34, 297},  {36, 310},  {38, 323},  {40, 336},  {42, 349},  {46, 361},  {50, 372},  {57, 385},
    {66, 398},  {76, 409},  {86, 418},  {97, 425},  {109, 430}, {121, 433}, {132, 434}, {147, 432}, {161, 427},
    {172, 418}, {178, 409}, {183, 397}, {186, 384}, {188, 370}, {189, 357}, {189, 344}, {188, 329}, {187, 314},
    {186, 300}, {185, 286}, {184, 272}, {183, 258}, {182, 244}, {180, 230}, {178, 216}, {176, 201}, {174, 187},
    {171, 173}, {168, 160}, {164, 145}, {160, 132}, {156, 119}, {150, 108}, {140, 95},  {129, 84},  {118, 74},
    {107, 66},  {97, 59},   {88, 54},   {76, 48},   {68, 44}};

// Where the hero goes: from the door down the first climb to the floor,
// which no bottle reaches, along it to the foot of the second climb, up
// that once a bottle has left time enough, and on to the flower above the
// bottles' reach.
struct Leg {
    Vec2 at;
    float speed, reach = 20;
};
constexpr Leg kWay[] = {{{28, 132}, 30},      {{30, 200}, 35},      {{32, 250}, 35},     {{36, 300}, 35},
                        {{44, 349}, 35},      {{60, 390}, 35},      {{80, 412}, 35},     {{109, 432}, 35},
                        {{147, 432}, 35},     {{174, 414}, 30},     {{185, 392}, 30, 12}, {{188, 340}, 55, 30},
                        {{184, 265}, 55, 30}, {{174, 195}, 55, 30}, {{160, 135}, 50},    {{144, 98}, 40},
                        {{118, 74}, 30},      {{88, 54}, 30},       {{70, 36}, 30, 8}};
// The foot of the second climb, and the place near its top that few
// bottles reach.
constexpr size_t kFoot = 10, kTop = 14;
// The hero sets off up the second climb only to be near its top about when
// the next bottle (thrown seven seconds after the one in the air) has flown
// far enough to show its line: from there it can still step out of the way.
constexpr float kBeatMs = 7000, kTopDeadlineMs = kBeatMs + 1200;

// A bottle flies 400 points in 6000 ms. At the worst it reaches the hero
// where its line passes within the hero's radius (29) and half its own
// length (25); more room than that leaves the hero nowhere to stand.
constexpr float kThrownAtX = 360, kBottlePerMs = 400.f / 6000.f;
constexpr float kClear = 55;
constexpr float kWobble = 16;    // how far a waiting hero drifts
constexpr float kInSight = 335;  // a bottle's middle once it is on the screen
constexpr float kRoadReach = 38;  // how far from the road's middle the hero may stand, with room to spare
constexpr float kLeftmost = 10;   // the road is cut off by the screen's left edge
// Samples (4 points apart) a moving hero may run on past where it aims, and
// how far ahead it may look for a place to stand.
constexpr size_t kOvershoot = 8, kAhead = 20;
// How fast the hero gets somewhere at the most.
constexpr float kFastPerMs = 0.058f;
// How fast it climbs, to judge whether to set off.
constexpr float kClimbPerMs = 0.045f;

float fromRoad(Vec2 p) {
    float d = 1e9f;
    for (size_t i = 0; i + 1 < std::size(kRoad); ++i) d = std::min(d, segmentDistance(p, kRoad[i], kRoad[i + 1]));
    return d;
}

// The bottle in the air as the player follows it: where it is and the
// slope of its line (dy per dx), known once it has flown a little way.
struct Flight {
    Vec2 at;
    float slope;
    float miss(Vec2 q) const { return segmentDistance(q, at, {-60, at.y + slope * (-60 - at.x)}); }
    bool reaches(Vec2 q) const { return miss(q) < kClear; }
    // Until it comes near q, and until it has gone past.
    float msUntilNear(Vec2 q) const { return std::max(0.f, (at.x - q.x - kClear) / kBottlePerMs); }
    float msUntilPast(Vec2 q) const { return std::max(0.f, (at.x - q.x + kClear) / kBottlePerMs); }
};

struct Eye {
    const eng::DisplayObject* bottle = nullptr;
    Vec2 first{}, last{};
};

// The way sampled every few points, the hero's place along it, and the eye.
struct Watch {
    std::vector<Vec2> way;
    std::vector<float> arc;
    std::vector<size_t> waypointAt;  // each waypoint's sample
    size_t at = 0;
    Eye eye;
};

std::optional<Flight> follow(Eye& eye, game::LevelScene& level) {
    const eng::DisplayObject* bottle = nullptr;
    for (const eng::DisplayObject* o : level_test::objectsNamed(level, "object"))
        if (o->width() == 16 && o->x < kInSight) bottle = o;
    if (!bottle) {
        eye.bottle = nullptr;
        return std::nullopt;
    }
    const Vec2 now{bottle->x, bottle->y};
    // A bottle further right than the last one seen is the next one thrown.
    if (bottle != eye.bottle || now.x > eye.last.x) eye = Eye{bottle, now, now};
    eye.last = now;
    if (eye.first.x - now.x < 12) return std::nullopt;
    return Flight{now, (now.y - eye.first.y) / (now.x - eye.first.x)};
}

std::shared_ptr<Watch> sampledWay() {
    auto w = std::make_shared<Watch>();
    for (size_t i = 0; i < std::size(kWay); ++i) {
        if (i > 0) {
            const Vec2 a = kWay[i - 1].at, b = kWay[i].at;
            const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 4));
            for (int k = 1; k < steps; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(steps);
                w->way.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            }
        }
        w->waypointAt.push_back(w->way.size());
        w->way.push_back(kWay[i].at);
    }
    w->arc.push_back(0);
    for (size_t i = 1; i < w->way.size(); ++i)
        w->arc.push_back(w->arc.back() + std::hypot(w->way[i].x - w->way[i - 1].x, w->way[i].y - w->way[i - 1].y));
    return w;
}

// How long the hero takes to cover `d` points from a speed of `u` towards
// them (less than nothing when it is moving away): a push at a time, and
// the eye and hand late.
float travelMs(float d, float u) {
    constexpr float kPull = 40, kTop = 45, kLateMs = 300, kSlack = 1.3f;  // points/s², points/s
    float s = 0;
    if (u < 0) {
        s = -u / kPull;
        d += u * u / (2 * kPull);
        u = 0;
    }
    u = std::min(u, kTop);
    const float rampS = (kTop - u) / kPull, ramp = (u + kTop) / 2 * rampS;
    s += ramp >= d ? (std::sqrt(u * u + 2 * kPull * d) - u) / kPull : rampS + (d - ramp) / kTop;
    return s * 1000 * kSlack + kLateMs;
}

// Whether the hero, at h moving at v, can get to q before the bottle comes
// near any point on the way, keeping to the road.
bool reachable(const Flight& f, Vec2 h, Vec2 v, Vec2 q) {
    const float len = std::hypot(q.x - h.x, q.y - h.y);
    const float u = len > 0 ? (v.x * (q.x - h.x) + v.y * (q.y - h.y)) / len : 0;
    const int steps = std::max(1, static_cast<int>(len / 4));
    for (int k = 0; k <= steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        const Vec2 p{h.x + (q.x - h.x) * t, h.y + (q.y - h.y) * t};
        if (k > 0 && fromRoad(p) > kRoadReach + 8) return false;
        if (f.reaches(p) && travelMs(len * t, u) > f.msUntilNear(p) - 200) return false;
    }
    return true;
}

// Giving way on the road to waypoint `target`: nothing while the road on to
// it is clear of the bottle's line till it has gone by, else the place on
// the road furthest on (up to `beyond`) that the line misses and the hero
// can reach first.
std::optional<Vec2> giveWay(Watch& w, size_t target, size_t beyond, game::LevelScene& level) {
    const eng::DisplayObject* hero = level.hero();
    if (!hero) return std::nullopt;
    const Vec2 h{hero->x, hero->y};
    const Vec2 v = hero->body ? hero->body->linearVelocity() : Vec2{};
    const size_t lo = w.at > 40 ? w.at - 40 : 0, hi = std::min(w.way.size() - 1, w.at + 40);
    float nearest = 1e9f;
    for (size_t j = lo; j <= hi; ++j) {
        const float d = std::hypot(w.way[j].x - h.x, w.way[j].y - h.y);
        if (d < nearest) {
            nearest = d;
            w.at = j;
        }
    }
    const std::optional<Flight> f = follow(w.eye, level);
    if (!f) return std::nullopt;
    bool clash = f->reaches(h) && f->msUntilPast(h) > 0;
    // The way on from the waypoint, or from the hero if it is past it.
    const size_t on = std::min(w.at, target);
    for (size_t j = on; j <= std::min(target + kOvershoot, w.way.size() - 1) && !clash; ++j) {
        const float ms = std::abs(w.arc[j] - w.arc[w.at]) / kFastPerMs;
        clash = f->reaches(w.way[j]) && ms < f->msUntilPast(w.way[j]) + 300;
    }
    if (!clash) return std::nullopt;
    // Somewhere the line misses by a margin a wobbling hero keeps, the
    // furthest on; failing that, wherever it misses by most.
    std::optional<Vec2> best;
    float bestScore = -1e9f;
    const size_t from = w.at > 35 ? w.at - 35 : 0, to = std::min(beyond, w.at + kAhead);
    for (size_t j = from; j <= to; ++j) {
        const Vec2 q = w.way[j];
        const float miss = f->miss(q);
        if (q.x < kLeftmost || fromRoad(q) > kRoadReach || miss < kClear || !reachable(*f, h, v, q)) continue;
        const float score =
            (miss >= kClear + kWobble ? 1000.f : miss) + w.arc[j] * 0.01f - std::hypot(q.x - h.x, q.y - h.y) * 0.003f;
        if (score > bestScore) {
            bestScore = score;
            best = q;
        }
    }
    if (best) return best;
    // Nowhere to be sure of: the nearest place the line misses.
    float closest = 1e9f;
    for (size_t j = from; j <= to; ++j) {
        const Vec2 q = w.way[j];
        const float d = std::hypot(q.x - h.x, q.y - h.y);
        if (!f->reaches(q) && d < closest) {
            closest = d;
            best = q;
        }
    }
    return best;
}

// Whether, setting off from sample `from` now at `perMs`, the hero gets to
// sample `to` by `deadlineMs` after the bottle in the air was thrown,
// waiting short of its line till it has gone by. Where a bottle is in its
// flight tells the time: they come on a steady beat.
bool inTime(const Watch& w, const Flight& f, size_t from, size_t to, float perMs, float deadlineMs) {
    const float thrown = (kThrownAtX - f.at.x) / kBottlePerMs;  // ms ago
    float ms = thrown;
    for (size_t j = from + 1; j <= to; ++j) {
        ms += (w.arc[j] - w.arc[j - 1]) / perMs;
        if (f.reaches(w.way[j])) ms = std::max(ms, thrown + f.msUntilPast(w.way[j]) + 300);
    }
    return ms < deadlineMs;
}

}  // namespace

std::vector<Waypoint> saloonRoute(std::uint64_t) {
    std::shared_ptr<Watch> watch = sampledWay();
    std::vector<Waypoint> route;
    for (size_t i = 0; i < std::size(kWay); ++i) {
        Waypoint p(kWay[i].at.x, kWay[i].at.y, 0, kWay[i].reach, kWay[i].speed);
        // Giving way may take the hero a little past the waypoint, never
        // past the top of the second climb: from there on nothing reaches.
        const size_t target = watch->waypointAt[i];
        const size_t beyond = watch->waypointAt[std::min(i + 2, kTop)];
        if (i <= kTop) {
            p.dodge = [watch, target, beyond](game::LevelScene& level) {
                return giveWay(*watch, target, beyond, level);
            };
        }
        route.push_back(std::move(p));
    }
    // At the foot of the second climb, set off only with time to get to the
    // top before the next bottle comes.
    route[kFoot].until = [watch](game::LevelScene& level) {
        const std::optional<Flight> f = follow(watch->eye, level);
        return f && inTime(*watch, *f, watch->waypointAt[kFoot], watch->waypointAt[kTop], kClimbPerMs, kTopDeadlineMs);
    };
    return route;
}

}  // namespace west_routes
