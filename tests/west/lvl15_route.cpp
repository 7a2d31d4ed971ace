#include "lvl15_route.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/display.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/blasting_charge.h"
#include "support/route_geometry.h"

namespace level_test {

namespace {

using eng::Vec2;

// The road as it is drawn: a smooth curve through these points, 56 points
// wide with its ink edge; the hero (29 in radius) dies off it.
constexpr Vec2 kRoadPoints[] = {{50, 205}, {66, 262},  {110, 292}, {172, 276}, {232, 290}, {276, 262},
                                {284, 200}, {246, 150}, {180, 122}, {116, 92},  {66, 72},   {36, 70}};
// How far a stick falls from the top in its fuse, as a player sees it do.
constexpr float kFallPts = 400;
// Clear of a blast: its 60 points, the hero's 29, and room for a late hand.
constexpr float kClear = 108;
// How far off the road's middle the hero may wait, or pass (it touches the
// road up to 57 off), and how far it keeps from the cactus under the road.
constexpr float kBand = 38, kPassBand = 46;
constexpr Vec2 kCactus{180, 350};
constexpr float kCactusRoom = 86, kCactusPass = 72;
// How fast swipes at a person's pace can slow the hero (points per second
// each second), across and up or down.
constexpr float kBrakeX = 28, kBrakeY = 55;

// The road's middle a few points apart, the curve the art draws through its
// points (each span a cubic whose handles follow the neighbours).
const std::vector<Vec2>& roadMiddle() {
    static const std::vector<Vec2> middle = [] {
        const size_t m = std::size(kRoadPoints);
        std::vector<Vec2> out{kRoadPoints[0]};
        for (size_t i = 0; i + 1 < m; ++i) {
            const Vec2 p0 = kRoadPoints[i > 0 ? i - 1 : 0], p1 = kRoadPoints[i], p2 = kRoadPoints[i + 1];
            const Vec2 p3 = kRoadPoints[std::min(i + 2, m - 1)];
            const Vec2 c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
            const Vec2 c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
            const int k = std::max(2, static_cast<int>(distance(p1, p2) / 4));
            for (int j = 1; j <= k; ++j) {
                const float t = static_cast<float>(j) / k, u = 1 - t;
                const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                out.push_back({a * p1.x + b * c1.x + c * c2.x + d * p2.x, a * p1.y + b * c1.y + c * c2.y + d * p2.y});
            }
        }
        return out;
    }();
    return middle;
}

bool onRoad(Vec2 p, float band, float cactusRoom) {
    if (distance(p, kCactus) < cactusRoom || p.x < 30 || p.x > 290) return false;
    for (Vec2 q : roadMiddle())
        if (distance(p, q) <= band) return true;
    return false;
}

// A straight run from a to b that stays on the road.
bool straightOnRoad(Vec2 a, Vec2 b) {
    const int steps = std::max(1, static_cast<int>(distance(a, b) / 6));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        if (!onRoad({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, kPassBand, kCactusPass)) return false;
    }
    return true;
}

// Places on the road to wait at, a few points apart.
const std::vector<Vec2>& waitingPlaces() {
    static const std::vector<Vec2> places = [] {
        std::vector<Vec2> out;
        for (float x = 30; x <= 290; x += 6)
            for (float y = 40; y <= 330; y += 6)
                if (onRoad({x, y}, kBand, kCactusRoom)) out.push_back({x, y});
        return out;
    }();
    return places;
}

// How far the hero can get in `msLeft`, a late eye and hand's delay taken off.
float runIn(float msLeft) {
    const float s = std::max(0.f, msLeft - 250) / 1000.f;
    return 10 + 24 * s * s;
}

// Where to wait for the blast: a place on the road the hero can run to
// straight in the time left, as far from the blast as it pays (a little
// farther is worth a longer run), seen from where the hero would stop.
Vec2 refugeFrom(Vec2 hero, Vec2 stop, const SeenStick& stick) {
    const float reach = runIn(stick.msLeft);
    Vec2 best = hero;
    float bestScore = -1e9f;
    for (Vec2 p : waitingPlaces()) {
        const float run = distance(stop, p);
        if (run > reach) continue;
        const float score = 3 * std::min(distance(p, stick.landing), kClear + 25) - run;
        if (score <= bestScore || !straightOnRoad(hero, p)) continue;
        best = p;
        bestScore = score;
    }
    return best;
}

// What the player keeps in mind about the stick coming down now: where it
// will land (its judgements so far, averaged), and whether it is waiting
// for it to blow.
struct Dodging {
    const eng::DisplayObject* stick = nullptr;
    float sumY = 0;
    int looks = 0;
    bool waiting = false;
};

// Heading for `ahead` (the waypoint and the one after it): while the stick
// on screen will blow up on the hero or on that stretch, wait clear of it,
// at the same place until the stick is gone.
std::function<std::optional<Vec2>(game::LevelScene&)> dodging(std::vector<Vec2> ahead,
                                                              std::shared_ptr<Dodging> memory) {
    return [ahead = std::move(ahead), memory](game::LevelScene& level) -> std::optional<Vec2> {
        std::optional<SeenStick> stick = seenStick(level);
        const eng::DisplayObject* hero = level.hero();
        if (!stick || !hero) {
            *memory = {};
            return std::nullopt;
        }
        if (memory->stick != stick->object) *memory = {.stick = stick->object};
        memory->sumY += stick->landing.y;
        ++memory->looks;
        stick->landing.y = memory->sumY / static_cast<float>(memory->looks);
        const Vec2 at{hero->x, hero->y};
        // Where the hero would come to a stop: a push checks it only so fast.
        const Vec2 v = hero->body ? hero->body->linearVelocity() : Vec2{};
        const Vec2 stop{at.x + v.x * std::abs(v.x) / (2 * kBrakeX), at.y + v.y * std::abs(v.y) / (2 * kBrakeY)};
        bool threatened = memory->waiting || segmentDistance(stick->landing, at, stop) < kClear;
        Vec2 from = stop;
        for (Vec2 p : ahead) {
            threatened = threatened || segmentDistance(stick->landing, from, p) < kClear;
            from = p;
        }
        if (!threatened) return std::nullopt;
        memory->waiting = true;
        return refugeFrom(at, stop, *stick);
    };
}

}  // namespace

std::optional<SeenStick> seenStick(game::LevelScene& level) {
    const eng::Sequence boom = game::dynamiteBoom();
    const float msPerFrame = static_cast<float>(boom.time) / static_cast<float>(boom.count);
    for (const eng::DisplayObject* o : objectsNamed(level, "object")) {
        const auto* stick = dynamic_cast<const eng::Sprite*>(o);
        if (!stick || stick->y < -30) continue;  // still above the top edge
        const float burnt = (static_cast<float>(stick->frame()) - 0.5f) * msPerFrame;
        const float left = std::max(0.f, game::kChargeFuseMs - burnt);
        return SeenStick{{stick->x, stick->y + left * kFallPts / game::kChargeFuseMs}, left, stick};
    }
    return std::nullopt;
}

std::vector<Waypoint> dynamiteDropRoute(std::uint64_t) {
    // Where to head, and how fast: slower round the bends and over the cactus.
    // The road is wide: near a stop is good enough (about the hero's size).
    struct Stop {
        float x, y, speed;
    };
    constexpr float kNear = 30;
    const std::vector<Stop> stops = {{50, 170, 24},  {60, 240, 30},  {95, 280, 27},  {140, 272, 24}, {200, 272, 24},
                                     {245, 280, 27}, {268, 250, 27}, {272, 205, 27}, {250, 160, 30}, {180, 124, 33},
                                     {116, 94, 33},  {66, 74, 30},   {40, 72, 24}};
    auto memory = std::make_shared<Dodging>();
    std::vector<Waypoint> route;
    for (size_t i = 0; i < stops.size(); ++i) {
        Waypoint w(stops[i].x, stops[i].y, 0, kNear, stops[i].speed);
        std::vector<Vec2> ahead = {{stops[i].x, stops[i].y}};
        if (i + 1 < stops.size()) ahead.push_back({stops[i + 1].x, stops[i + 1].y});
        w.dodge = dodging(ahead, memory);
        route.push_back(w);
    }
    // Off only once the first stick shows: where it will land decides.
    auto shown = std::make_shared<bool>(false);
    route.front().until = [shown](game::LevelScene& level) { return *shown = *shown || seenStick(level); };
    return route;
}

}  // namespace level_test
