#include "lvl14_route.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "game/lvls/core/level_scene.h"

namespace west_routes {

namespace {

using eng::Vec2;
using level_test::Waypoint;

// The middle of the road as it is drawn, door to flower.
constexpr Vec2 kRoad[] = {
    {22, 178},  {26, 186},  {31, 198},  {37, 211},  {44, 224},  {52, 236},  {61, 247},  {71, 257},  {81, 267},
    {92, 276},  {104, 284}, {116, 290}, {129, 295}, {142, 299}, {155, 301}, {168, 302}, {182, 301}, {196, 298},
    {210, 294}, {223, 289}, {234, 282}, {244, 274}, {253, 264}, {261, 253}, {268, 242}, {272, 230}, {274, 218},
    {274, 205}, {272, 192}, {269, 179}, {264, 168}, {257, 158}, {248, 148}, {238, 139}, {227, 131}, {216, 124},
    {204, 118}, {191, 114}, {178, 110}, {164, 106}, {152, 102}, {138, 97},  {124, 92},  {111, 86},  {100, 80},
    {90, 71},   {81, 61},   {73, 51},   {68, 44}};

// Where the hero goes: up into the road's end at the door, where no bottle
// reaches; down the slope and along the bottom edge of the lower arm, which
// few bottles reach; then, behind a bottle, up the inside of the bend and
// back along the top of the upper arm, which none reaches.
struct Leg {
    Vec2 at;
    float speed;
};
constexpr Leg kWay[] = {{{20, 136}, 30},  {{31, 198}, 38},  {{44, 224}, 38},  {{61, 247}, 38},  {{81, 272}, 38},
                        {{104, 292}, 38}, {{129, 310}, 38}, {{160, 326}, 38}, {{190, 330}, 30}, {{215, 290}, 45},
                        {{232, 250}, 45}, {{238, 215}, 45}, {{235, 180}, 45}, {{225, 150}, 45}, {{210, 105}, 45},
                        {{178, 90}, 30},  {{150, 80}, 30},  {{120, 72}, 30},  {{94, 58}, 30},   {{70, 36}, 30}};
constexpr size_t kDoor = 0, kBottom = 8;
// Samples along the way still counted as the door, and how far a bottle may
// have flown for the hero to set off.
constexpr size_t kDoorGate = 8;
constexpr float kSetOffX = 240;

// A bottle flies 400 points in 6000 ms. At the worst it reaches the hero
// where its line passes within the hero's radius (29) and half its own
// length (25); more room than that leaves the hero nowhere to stand.
constexpr float kBottlePerMs = 400.f / 6000.f;
constexpr float kClear = 55;
constexpr float kWobble = 16;    // how far a waiting hero drifts
constexpr float kInSight = 335;  // a bottle's middle once it is on the screen
constexpr float kRoadReach = 46;  // how far from the road's middle the hero may stand, with room to spare
// How fast the hero gets somewhere at the worst, and at the most.
constexpr float kSlowPerMs = 0.022f, kFastPerMs = 0.036f;

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.f, 1.f) : 0.f;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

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
    int thrown = 0;  // bottles seen so far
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
    if (bottle != eye.bottle || now.x > eye.last.x) eye = Eye{bottle, now, now, eye.thrown + 1};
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

// Whether the hero can get from h to q before the bottle comes near any
// point on the way, keeping to the road.
bool reachable(const Flight& f, Vec2 h, Vec2 q) {
    const float len = std::hypot(q.x - h.x, q.y - h.y);
    const int steps = std::max(1, static_cast<int>(len / 4));
    for (int k = 0; k <= steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        const Vec2 p{h.x + (q.x - h.x) * t, h.y + (q.y - h.y) * t};
        if (k > 0 && fromRoad(p) > kRoadReach + 8) return false;
        if (f.reaches(p) && len * t / kSlowPerMs > f.msUntilNear(p) - 200) return false;
    }
    return true;
}

// Giving way on the road to waypoint `target`: nothing while the road ahead
// is clear of the bottle's line till it has gone by, else the place furthest
// on (up to the waypoint) where it will not pass that the hero can reach.
std::optional<Vec2> giveWay(Watch& w, size_t target, game::LevelScene& level) {
    const eng::DisplayObject* hero = level.hero();
    if (!hero) return std::nullopt;
    const Vec2 h{hero->x, hero->y};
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
    // The door is left only just after a bottle has come into sight: the
    // next one is then seven seconds off, time to get down to the bottom.
    if (w.at < kDoorGate && target > 0 && !(f && f->at.x > kSetOffX)) return w.way[0];
    if (!f) return std::nullopt;
    bool clash = f->reaches(h) && f->msUntilPast(h) > 0;
    // The way on from the waypoint, or from the hero if it is past it.
    const size_t on = std::min(w.at, target);
    for (size_t j = on; j < w.way.size() && !clash; ++j) {
        const float ms = std::abs(w.arc[j] - w.arc[w.at]) / kFastPerMs;
        clash = f->reaches(w.way[j]) && ms < f->msUntilPast(w.way[j]) + 300;
    }
    if (!clash) return std::nullopt;
    // Somewhere the line misses by a margin a wobbling hero keeps, the
    // furthest on; failing that, wherever it misses by most.
    std::optional<Vec2> best;
    float bestScore = -1e9f;
    const size_t from = w.at > 35 ? w.at - 35 : 0, to = std::min(target, w.at + 35);
    for (size_t j = from; j <= to; ++j) {
        const Vec2 p = w.way[j];
        const Vec2 next = w.way[std::min(j + 1, w.way.size() - 1)], prev = w.way[j > 0 ? j - 1 : 0];
        const float tx = next.x - prev.x, ty = next.y - prev.y, tl = std::hypot(tx, ty);
        for (float off : {0.f, -18.f, 18.f, -36.f, 36.f}) {
            const Vec2 q{p.x - ty / tl * off, p.y + tx / tl * off};
            const float miss = f->miss(q);
            if (fromRoad(q) > kRoadReach || miss < kClear || !reachable(*f, h, q)) continue;
            const float score = (miss >= kClear + kWobble ? 1000.f : miss) + w.arc[j] * 0.01f -
                                std::hypot(q.x - h.x, q.y - h.y) * 0.003f;
            if (score > bestScore) {
                bestScore = score;
                best = q;
            }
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

}  // namespace

std::vector<Waypoint> saloonRoute(std::uint64_t) {
    std::shared_ptr<Watch> watch = sampledWay();
    std::vector<Waypoint> route;
    for (size_t i = 0; i < std::size(kWay); ++i) {
        Waypoint p(kWay[i].at.x, kWay[i].at.y, 0, i + 1 == std::size(kWay) ? 8 : 24, kWay[i].speed);
        const size_t target = watch->waypointAt[i];
        p.dodge = [watch, target](game::LevelScene& level) { return giveWay(*watch, target, level); };
        route.push_back(std::move(p));
    }
    // At the door, set off once a bottle is seen on its way; at the bottom,
    // wait for the next one to go by.
    route[kDoor].until = [watch](game::LevelScene& level) {
        follow(watch->eye, level);
        return watch->eye.bottle && watch->eye.first.x - watch->eye.last.x > 20;
    };
    auto waited = std::make_shared<int>(-1);
    route[kBottom].reach = 14;
    route[kBottom].until = [watch, waited](game::LevelScene& level) {
        follow(watch->eye, level);
        if (*waited < 0) *waited = watch->eye.thrown + (watch->eye.bottle ? 1 : 0);
        const eng::DisplayObject* hero = level.hero();
        return hero && watch->eye.thrown >= *waited && watch->eye.bottle && watch->eye.last.x < hero->x - 10;
    };
    return route;
}

}  // namespace west_routes
