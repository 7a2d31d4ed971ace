#include "axe_route.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/lvls/core/level_scene.h"

namespace level_test {

namespace {

// What a player learns of an axe lane by watching it: axes come in from the
// left edge at a steady beat, never quicker than every four seconds, and fly
// across no faster than the lane's quickest axe.
struct Lane {
    float y;
    float fastest;  // points per second
};
constexpr Lane kLowLane{281, 509.f / 6}, kHighLane{84, 509.f / 10};
constexpr float kThrownAtX = -9, kShortestBeatMs = 4000;
// Centres closer than this touch: the hero's radius and the axe's reach as
// it turns (its picture reaches 34 from its middle; its outline a little more).
constexpr float kAxeReach = 29 + 37;
// What the player keeps clear of an axe's reach, on top.
constexpr float kMargin = 6;

constexpr float kPushUp = level_test::kSwipePushY, kGravity = level_test::kHeroGravity;
// The hero steadied before a climb, across and up or down (points per
// second), judged over this long.
constexpr float kSteadyAcross = 8, kSteadyUpDown = 16, kJudgeMs = 200;

struct SeenAxe {
    const eng::DisplayObject* id;
    double firstMs, lastMs;
    float firstX, lastX;
    size_t thrown;  // its entry among the lane's throws

    float speed(float fastest) const {
        const double dt = (lastMs - firstMs) / 1000;
        return dt > 0.2 ? static_cast<float>((lastX - firstX) / dt) : fastest;
    }
    float xAt(double ms, float fastest) const {
        return lastX + speed(fastest) * static_cast<float>((ms - lastMs) / 1000);
    }
};

// One lane as seen: the axes in flight and when they were thrown.
struct LaneWatch {
    Lane lane;
    std::vector<SeenAxe> axes;
    std::vector<double> throws;
    double tapMs = -1;

    void look(game::LevelScene& level, double nowMs) {
        if (tapMs < 0) tapMs = nowMs - 50;  // the autopilot first looks just after the tap
        std::vector<SeenAxe> still;
        for (const eng::DisplayObject* o : objectsNamed(level, "object")) {
            if (std::abs(o->y - lane.y) > 1) continue;
            auto known = std::find_if(axes.begin(), axes.end(),
                                      [&](const SeenAxe& a) { return a.id == o && a.lastX <= o->x; });
            if (known != axes.end()) {
                SeenAxe a = *known;
                a.lastMs = nowMs;
                a.lastX = o->x;
                // Its pace seen, when it left the edge is known better.
                throws[a.thrown] = a.firstMs - (a.firstX - kThrownAtX) / a.speed(lane.fastest) * 1000;
                still.push_back(a);
                continue;
            }
            // New on screen: thrown from the edge a moment ago.
            still.push_back({o, nowMs, nowMs, o->x, o->x, throws.size()});
            throws.push_back(nowMs - (o->x - kThrownAtX) / lane.fastest * 1000);
        }
        axes = still;
    }

    // The soonest the next axe can leave the edge: a beat after the last once
    // two have shown the beat; until then any moment after the shortest beat.
    double nextThrowMs(double nowMs) const {
        if (throws.size() < 2) return std::max(nowMs, (throws.empty() ? tapMs : throws.back()) + kShortestBeatMs);
        const double beat = throws.back() - throws[throws.size() - 2];
        return std::max(nowMs, throws.back() + std::max<double>(beat - 150, kShortestBeatMs));
    }

    // Whether any axe, seen or still to come, passes within reach of the
    // hero along `path` (one point every 50 ms from now).
    bool threatens(const std::vector<eng::Vec2>& path, double nowMs) const {
        const double next = nextThrowMs(nowMs);
        for (size_t i = 0; i < path.size(); ++i) {
            const double at = nowMs + 50.0 * static_cast<double>(i);
            auto near = [&](float ax) { return std::hypot(ax - path[i].x, lane.y - path[i].y) < kAxeReach + kMargin; };
            for (const SeenAxe& a : axes)
                if (near(a.xAt(at, lane.fastest))) return true;
            if (at > next && near(kThrownAtX + lane.fastest * static_cast<float>((at - next) / 1000))) return true;
        }
        return false;
    }
};

// The hero's climb as the player expects it: it drifts on for `reactMs`
// (the eye, the hand), then each push, one every `everyMs`, lifts it faster
// up to `cap`, easing off near `topY`. One point every 50 ms until it is
// there (or a hopeless five seconds).
std::vector<eng::Vec2> climb(eng::Vec2 from, float vy, float topY, float reactMs, float everyMs, float cap) {
    std::vector<eng::Vec2> path;
    float y = from.y, nextPush = reactMs;
    for (float t = 0; t < 5000 && y > topY + 3; t += 50) {
        path.push_back({from.x, y});
        if (t >= nextPush) {
            const float want = std::min(cap, 1.2f * (y - topY));
            if (-vy < want - 8) vy -= kPushUp;
            nextPush += everyMs;
        }
        vy += kGravity * 0.05f;
        y += vy * 0.05f;
    }
    path.push_back({from.x, y});
    return path;
}

// Both lanes, and the hero: where it is and how fast it drifts.
struct Watch {
    LaneWatch low{kLowLane}, high{kHighLane};
    double nowMs = 0;
    eng::Vec2 hero, drift;
    std::vector<std::pair<double, eng::Vec2>> heroSeen;

    void look(game::LevelScene& level) {
        nowMs = level.engine->nowMs();
        low.look(level, nowMs);
        high.look(level, nowMs);
        if (!level.hero()) return;
        hero = {level.hero()->x, level.hero()->y};
        heroSeen.emplace_back(nowMs, hero);
        while (heroSeen.size() > 2 && heroSeen[1].first <= nowMs - kJudgeMs) heroSeen.erase(heroSeen.begin());
        const auto& [then, was] = heroSeen.front();
        const float dt = static_cast<float>(nowMs - then) / 1000.f;
        drift = dt > 0.05f ? eng::Vec2{(hero.x - was.x) / dt, (hero.y - was.y) / dt} : eng::Vec2{};
    }

    // Steady, and no climb to `topY` at `cap`, however the hand and eye
    // happen to lag, meets an axe of the lane.
    bool clearToClimb(const LaneWatch& lane, float topY, float cap) const {
        if (std::abs(drift.x) >= kSteadyAcross || std::abs(drift.y) >= kSteadyUpDown) return false;
        for (float reactMs : {200.f, 400.f, 600.f})
            for (float everyMs : {270.f, 340.f})
                if (lane.threatens(climb(hero, drift.y, topY, reactMs, everyMs, cap), nowMs)) return false;
        return true;
    }
};

}  // namespace

std::vector<Waypoint> axeDodgingRoute(std::uint64_t) {
    auto watch = std::make_shared<Watch>();
    // The player keeps an eye on both lanes all the way.
    auto watching = [watch](Waypoint w) {
        w.dodge = [watch](game::LevelScene& level) -> std::optional<eng::Vec2> {
            watch->look(level);
            return std::nullopt;
        };
        return w;
    };
    // Waiting below the low lane, climbing past it into the clearing; waiting
    // under the flower, climbing into it through the high lane.
    const eng::Vec2 belowLow{108, 366}, overLow{112, 200}, underFlower{280, 160}, atFlower{290, 96};
    const float overLowCap = 80, toFlowerCap = 60;
    Waypoint waitLow = watching({belowLow.x, belowLow.y, 0, 10, 35});
    waitLow.until = [=](game::LevelScene& level) {
        watch->look(level);
        return watch->clearToClimb(watch->low, overLow.y, overLowCap);
    };
    Waypoint waitHigh = watching({underFlower.x, underFlower.y, 0, 10, 25});
    waitHigh.until = [=](game::LevelScene& level) {
        watch->look(level);
        return watch->clearToClimb(watch->high, atFlower.y, toFlowerCap);
    };
    return {
        watching({215, 384, 0, 20, 45}),
        watching({150, 384, 0, 20, 40}),
        waitLow,
        watching({overLow.x, overLow.y, 0, 20, overLowCap}),
        watching({160, 188, 0, 18, 45}),
        watching({230, 175, 0, 18, 45}),
        waitHigh,
        watching({atFlower.x, atFlower.y, 0, 12, toFlowerCap}),
    };
}

}  // namespace level_test
