#include "fire/fireball_dodge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/lvls/core/level_scene.h"
#include "support/route_geometry.h"

namespace fire_routes {

namespace {

constexpr float kHeroRadius = 29;
constexpr float kStepMs = 50;
constexpr float kNever = std::numeric_limits<float>::infinity();

// A ball as watched: where it is and how fast it has been seen to fall.
struct Watched {
    Fireball ball;
    float fallLo, fallHi;
};

// What the player has seen so far: each ball's fall, and the hero's motion.
class Watch {
public:
    std::vector<Watched> look(game::LevelScene& level, const FireballDodge& d) {
        const double now = level.engine->nowMs();
        std::vector<Watched> out;
        std::map<int, Seen> still;
        for (const Fireball& b : fireballsSeen(level)) {
            const int key = static_cast<int>(std::lround(b.at.x * 4));
            auto it = balls_.find(key);
            Seen s = it != balls_.end() && it->second.y <= b.at.y ? it->second : Seen{now, b.at.y};
            still[key] = s;
            float lo = d.fallLo, hi = d.fallHi;
            if (now - s.ms >= 200) {
                const float v = static_cast<float>((b.at.y - s.y) * 1000 / (now - s.ms));
                lo = std::clamp(v - 6, d.fallLo, d.fallHi);
                hi = std::clamp(v + 6, d.fallLo, d.fallHi);
            }
            out.push_back({b, lo, hi});
        }
        balls_ = std::move(still);
        return out;
    }

    // The hero's speed over the last glance or so.
    eng::Vec2 heroSpeed(game::LevelScene& level, eng::Vec2 at) {
        const double now = level.engine->nowMs();
        track_.push_back({now, at});
        while (track_.size() > 2 && now - track_[1].ms >= 120) track_.erase(track_.begin());
        const auto& [ms, from] = track_.front();
        if (now - ms < 40) return {};
        const float dt = static_cast<float>((now - ms) / 1000);
        return {(at.x - from.x) / dt, (at.y - from.y) / dt};
    }

    std::optional<eng::Vec2> aim;  // the spot the player is making for

private:
    struct Seen {
        double ms;
        float y;
    };
    std::map<int, Seen> balls_;
    struct Place {
        double ms;
        eng::Vec2 at;
    };
    std::vector<Place> track_;
};

// The hero steered towards `to`: its speed turned towards the wanted one at
// the pace swipes allow, slowing down on arrival.
struct Motion {
    eng::Vec2 at, speed;
    float pull;  // how fast a run of swipes changes its speed (points/s²)
    void step(eng::Vec2 to, float top, float ms) {
        const float d = level_test::distance(at, to), want = std::min(top, d * 1.2f);
        const eng::Vec2 w = d > 0 ? eng::Vec2{(to.x - at.x) / d * want, (to.y - at.y) / d * want} : eng::Vec2{};
        const float ex = w.x - speed.x, ey = w.y - speed.y, e = std::hypot(ex, ey), dv = pull * ms / 1000;
        if (e <= dv) {
            speed = w;
        } else {
            speed.x += ex / e * dv;
            speed.y += ey / e * dv;
        }
        at.x += speed.x * ms / 1000;
        at.y += speed.y * ms / 1000;
    }
};

// The first time (ms from now) the hero steered from `m` along `way` (and
// holding at its end) meets a ball with `room` to spare, or the level's
// other danger; never within the horizon.
float firstMeeting(game::LevelScene& level, const std::vector<Watched>& balls, const FireballDodge& d, Motion m,
                   const std::vector<eng::Vec2>& way, float speed, float room) {
    size_t next = 0;
    for (float t = 0; t <= d.horizonMs; t += kStepMs) {
        if (next + 1 < way.size() && level_test::distance(m.at, way[next]) < 20) ++next;
        if (t > 0) m.step(way[next], speed, kStepMs);
        for (const Watched& w : balls) {
            const float r = w.ball.radius + kHeroRadius + room;
            if (std::fabs(m.at.x - w.ball.at.x) >= r) continue;
            for (float k = 0; k <= 1.01f; k += 0.25f) {
                const float v = w.fallLo + (w.fallHi - w.fallLo) * k;
                if (level_test::distance(m.at, {w.ball.at.x, w.ball.at.y + v * t / 1000}) < r) return t;
            }
        }
        if (d.danger && d.danger(level, m.at, t)) return t;
    }
    return kNever;
}

// The lane's centre line as points a few apart, each with its distance along.
struct Sample {
    eng::Vec2 at;
    float along;
};

std::vector<Sample> sampled(const std::vector<eng::Vec2>& lane) {
    std::vector<Sample> out;
    float along = 0;
    for (size_t i = 0; i + 1 < lane.size(); ++i) {
        const float len = level_test::distance(lane[i], lane[i + 1]);
        const int n = std::max(1, static_cast<int>(len / 4));
        for (int k = 0; k < n; ++k) {
            const float f = static_cast<float>(k) / n;
            out.push_back({{lane[i].x + (lane[i + 1].x - lane[i].x) * f, lane[i].y + (lane[i + 1].y - lane[i].y) * f},
                           along + len * f});
        }
        along += len;
    }
    if (!lane.empty()) out.push_back({lane.back(), along});
    return out;
}

const Sample& nearest(const std::vector<Sample>& lane, eng::Vec2 p) {
    const Sample* best = &lane.front();
    for (const Sample& s : lane)
        if (level_test::distance(s.at, p) < level_test::distance(best->at, p)) best = &s;
    return *best;
}

}  // namespace

std::vector<Fireball> fireballsSeen(game::LevelScene& level) {
    std::vector<Fireball> out;
    for (const eng::DisplayObject* o : level_test::objectsNamed(level, "object")) {
        if (o->kind() != eng::ObjectKind::Sprite) continue;
        if (static_cast<const eng::Sprite*>(o)->sheet().path.find("fireBall") == std::string::npos) continue;
        // A ball is seen once its picture (40 high) comes onto the screen.
        if (o->y + 20 * o->yScale <= 0) continue;
        out.push_back({{o->x, o->y}, 15 * std::max(o->xScale, o->yScale)});
    }
    return out;
}

level_test::Waypoint dodging(level_test::Waypoint w, const FireballDodge& d, std::vector<eng::Vec2> then) {
    auto watch = std::make_shared<Watch>();
    const std::vector<Sample> lane = sampled(d.lane);
    const eng::Vec2 goal{w.x, w.y};
    then.insert(then.begin(), goal);
    const float speed = w.speed;
    w.dodgeSpeed = d.speed;
    if (d.passOn && !lane.empty()) {
        const float goalAlong = nearest(lane, goal).along;
        w.passed = [lane, goalAlong](game::LevelScene& level) {
            const eng::DisplayObject* hero = level.hero();
            return hero && nearest(lane, {hero->x, hero->y}).along > goalAlong + 8;
        };
    }
    w.dodgeSideways = 2;  // out of a falling ball's way, not under it
    w.dodge = [watch, lane, goal, then, speed, d](game::LevelScene& level) -> std::optional<eng::Vec2> {
        const eng::DisplayObject* hero = level.hero();
        if (!hero || lane.empty()) return std::nullopt;
        const std::vector<Watched> balls = watch->look(level, d);
        const Motion now{{hero->x, hero->y}, watch->heroSpeed(level, {hero->x, hero->y}), d.heroPull};
        if (firstMeeting(level, balls, d, now, then, speed, d.margin) == kNever) {
            watch->aim.reset();
            return std::nullopt;
        }
        // A player keeps to the spot chosen while it stays clear.
        if (watch->aim && firstMeeting(level, balls, d, now, {*watch->aim}, d.speed, d.margin) == kNever) return watch->aim;
        // Where along the lane the hero is, and which way the goal lies.
        const Sample& here = nearest(lane, now.at);
        const float ahead = nearest(lane, goal).along >= here.along ? 1.f : -1.f;
        // The nearest spot the rain misses with room to spare (a little
        // preferring the way on), else with the bare margin, else the one
        // it reaches last.
        const eng::Vec2* best = nullptr;
        int bestTier = -1;
        float bestCost = kNever;
        for (const Sample& s : lane) {
            const float off = (s.along - here.along) * ahead;
            if (std::fabs(off) > d.reachPts) continue;
            const float meet = firstMeeting(level, balls, d, now, {s.at}, d.speed, d.margin);
            int tier = 0;
            if (meet == kNever) {
                tier = 3;
                while (tier < 5 && firstMeeting(level, balls, d, now, {s.at}, d.speed, d.margin + 8 * (tier - 2)) == kNever)
                    ++tier;
            } else if (d.closeShaves) {
                // A spot the balls miss by less beats one they meet.
                if (firstMeeting(level, balls, d, now, {s.at}, d.speed, d.margin / 2) == kNever)
                    tier = 2;
                else if (firstMeeting(level, balls, d, now, {s.at}, d.speed, 0) == kNever)
                    tier = 1;
            }
            // Near an end of the lane the next ball can corner the hero.
            const float cornered = std::max(0.f, d.endRoom - std::min(s.along, lane.back().along - s.along));
            const float cost = tier > 0 ? std::fabs(off) - (off > 0 ? 0.25f * off : 0) + 1.5f * cornered : -meet;
            if (tier > bestTier || (tier == bestTier && cost < bestCost)) best = &s.at, bestTier = tier, bestCost = cost;
        }
        if (!best) return std::nullopt;
        watch->aim = *best;
        return *best;
    };
    return w;
}

std::vector<level_test::Waypoint> dodgingRoute(std::vector<level_test::Waypoint> route, const FireballDodge& d) {
    for (size_t i = 0; i < route.size(); ++i) {
        std::vector<eng::Vec2> then;
        // A waypoint that waits holds there; one passed through leads on.
        const bool waits = route[i].holdUntilMs > 0 || route[i].until;
        for (size_t k = i + 1; !waits && k < route.size() && k <= i + 3; ++k) {
            then.push_back({route[k].x, route[k].y});
            if (route[k].holdUntilMs > 0 || route[k].until) break;
        }
        route[i] = dodging(route[i], d, then);
    }
    return route;
}

}  // namespace fire_routes
