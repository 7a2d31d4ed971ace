// Level 33's route, steered live: ride the cloud the carrier flies, keeping
// over it and clear of the carrier below, brush the lever as the cloud
// passes it, ride the second route down and step off to the flower. The
// player sees the cloud late; having watched its two routes, they know
// where it turns next and keep up with it through the turns.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/lvls/core/level_scene.h"
#include "support/autopilot.h"

namespace air_routes {

// A leg of the cloud's route: where it heads and how long it takes to get
// there from the last turn.
struct CloudLeg {
    eng::Vec2 to;
    float ms;
};

// The cloud's two routes as the player learns them by watching.
inline const std::vector<CloudLeg> kRouteOne{{{160, 192}, 6000}, {{209, 89}, 7000}, {{78, 91}, 4000}};
inline const std::vector<CloudLeg> kRouteTwo{{{160, 192}, 5000}, {{253, 329}, 6000}, {{130, 354}, 4000}};

// Where a cloud at `at` moving at `speed` along `route` is `aheadS` later:
// on along the leg it heads down, then round the turns that follow.
inline eng::Vec2 cloudAhead(eng::Vec2 at, eng::Vec2 speed, const std::vector<CloudLeg>& route, float aheadS) {
    const float pace = std::hypot(speed.x, speed.y);
    if (pace < 1) return at;
    // The leg it is on: the turn it heads most straight for.
    size_t leg = 0;
    float best = -2;
    for (size_t i = 0; i < route.size(); ++i) {
        const float dx = route[i].to.x - at.x, dy = route[i].to.y - at.y, d = std::hypot(dx, dy);
        if (d < 0.5f) continue;
        const float heading = (dx * speed.x + dy * speed.y) / (d * pace);
        if (heading > best) {
            best = heading;
            leg = i;
        }
    }
    float left = aheadS, v = pace;
    eng::Vec2 p = at;
    for (int turns = 0; left > 0 && turns < 4; ++turns) {
        const eng::Vec2 to = route[leg].to;
        const float d = std::hypot(to.x - p.x, to.y - p.y);
        if (d >= v * left) {
            return {p.x + (to.x - p.x) / d * v * left, p.y + (to.y - p.y) / d * v * left};
        }
        left -= d / v;
        p = to;
        const size_t next = (leg + 1) % route.size();
        v = std::hypot(route[next].to.x - to.x, route[next].to.y - to.y) / (route[next].ms / 1000.f);
        leg = next;
    }
    return p;
}

inline bool leverThrown(game::LevelScene& level) {
    const eng::DisplayObject* lever = level.object("switch");
    return lever && lever->rotation > -49;
}

// The carrier on the last leg of its second route, low beside the flower.
inline bool carrierLow(game::LevelScene& level) {
    const eng::DisplayObject* c = level.object("carrier");
    return c && c->x < 235 && c->y > 380;
}

// The cloud nearing the lever, high on the right.
inline bool nearLever(game::LevelScene& level) {
    const eng::DisplayObject* r = level.object("rider");
    return r && r->x > 185 && r->y < 135;
}

// The cloud low on the right, where its second route turns back left.
inline bool nearTurnLeft(game::LevelScene& level) {
    const eng::DisplayObject* r = level.object("rider");
    return r && r->x > 200 && r->y > 270;
}

using Sight = std::function<bool(game::LevelScene&)>;

// The pilot heads for its point at 1.2 times the distance, per second.
constexpr float kPilotGain = 1.2f;
// The cloud's speed the hero is asked to match: its mean over this stretch
// ahead (s), so that the hero starts to turn before the cloud does, as its
// pushes take time to land and to add up.
constexpr float kMatchFromS = 0.3f, kMatchToS = 1.2f;
// And a pull onto the spot over the cloud, per second of distance.
constexpr float kPull = 1.0f;

// Over the cloud at `offsetFor` (which may change with what the player
// sees) until `done` holds. `from` is where to head before the cloud is
// first seen.
inline level_test::Waypoint riding(eng::Vec2 from, std::function<eng::Vec2(game::LevelScene&)> offsetFor,
                                   const Sight& done) {
    struct Seen {
        eng::Vec2 at{};
        double ms = -1;
        eng::Vec2 speed{};
    };
    auto seen = std::make_shared<Seen>();
    level_test::Waypoint w(from.x, from.y, 0, 1e6f, 150, done);
    w.dodge = [=](game::LevelScene& level) -> std::optional<eng::Vec2> {
        const eng::DisplayObject* rider = level.object("rider");
        const eng::DisplayObject* hero = level.hero();
        if (done(level) || !rider || !hero) return std::nullopt;
        const double now = level.engine->nowMs();
        if (seen->ms >= 0 && now > seen->ms + 1) {
            const float dt = static_cast<float>(now - seen->ms) / 1000.f;
            seen->speed = {(rider->x - seen->at.x) / dt, (rider->y - seen->at.y) / dt};
        }
        seen->at = {rider->x, rider->y};
        seen->ms = now;
        const eng::Vec2 offset = offsetFor(level);
        const std::vector<CloudLeg>& route = leverThrown(level) ? kRouteTwo : kRouteOne;
        const eng::Vec2 a = cloudAhead(seen->at, seen->speed, route, kMatchFromS);
        const eng::Vec2 b = cloudAhead(seen->at, seen->speed, route, kMatchToS);
        const float span = kMatchToS - kMatchFromS;
        const float wantX = (b.x - a.x) / span + kPull * (rider->x + offset.x - hero->x);
        const float wantY = (b.y - a.y) / span + kPull * (rider->y + offset.y - hero->y);
        return eng::Vec2{hero->x + wantX / kPilotGain, hero->y + wantY / kPilotGain};
    };
    return w;
}

inline std::vector<level_test::Waypoint> lvl33Route(std::uint64_t) {
    // Where to keep over the cloud (its carrier kills 5 points below its
    // middle, its top is 44 above): on the right of it and lower as it
    // brings the hero to the lever, which sends it back down; on its left
    // before it turns back left low on the right. On the last leg, off onto
    // the flower's cloud.
    auto offset = [](game::LevelScene& level) {
        if (leverThrown(level) && nearTurnLeft(level)) return eng::Vec2{-30, -19};
        if (leverThrown(level)) return eng::Vec2{-8, -19};
        if (nearLever(level)) return eng::Vec2{12, -10};
        return eng::Vec2{12, -19};
    };
    return {riding({62, 100}, offset, carrierLow), {90, 342, 0, 14, 40}};
}

}  // namespace air_routes
