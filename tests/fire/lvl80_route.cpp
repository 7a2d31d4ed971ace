#include "fire/lvl80_route.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "fire/fireball_dodge.h"
#include "game/lvls/core/level_scene.h"
#include "support/route_geometry.h"

namespace fire_routes {

using level_test::Waypoint;

namespace {

constexpr float kHeroRadius = 29;
constexpr float kFall = 80;  // points a second: a ball falls 640 points in 8 s
constexpr float kThrowMs = 5000;
constexpr float kKingY = 50, kKingRadius = 40;
constexpr float kKingLeft = 50, kKingRight = 300, kKingLegMs = 7000;
constexpr eng::Vec2 kTrip{50, 200};
constexpr float kTripReach = 50 + kHeroRadius;
constexpr eng::Vec2 kFlower{40, 40};
constexpr float kNever = std::numeric_limits<float>::infinity();

// The king's walk as watched: right across the top in 7 s, back in 7 s.
float kingX(float ms) {
    const float leg = std::fmod(std::max(ms, 0.f), 2 * kKingLegMs);
    const float k = leg < kKingLegMs ? leg / kKingLegMs : 2 - leg / kKingLegMs;
    return kKingLeft + (kKingRight - kKingLeft) * k;
}

// What the player has taken in so far.
struct Eye {
    double tapMs = -1;
    // Time since the tap: the player's first look comes just after it.
    float now(game::LevelScene& level) {
        const double t = level.engine->nowMs();
        if (tapMs < 0) tapMs = t - 50;
        return static_cast<float>(t - tapMs);
    }
    struct Seen {
        float ms;
        eng::Vec2 at;
    };
    std::vector<Seen> hero;
    // The hero's place and speed over the last glance.
    std::pair<eng::Vec2, eng::Vec2> look(game::LevelScene& level, float ms) {
        const eng::DisplayObject* h = level.hero();
        const eng::Vec2 at = h ? eng::Vec2{h->x, h->y} : eng::Vec2{};
        hero.push_back({ms, at});
        while (hero.size() > 2 && ms - hero[1].ms >= 150) hero.erase(hero.begin());
        const float dt = (ms - hero.front().ms) / 1000;
        if (dt < 0.04f) return {at, {}};
        return {at, {(at.x - hero.front().at.x) / dt, (at.y - hero.front().at.y) / dt}};
    }
};

// The speed a player wants on the way to `to`: no more than can be shed
// by the time it gets there (swipes push little, and land late).
eng::Vec2 wanted(eng::Vec2 at, eng::Vec2 speed, eng::Vec2 to, float top, bool brake = true) {
    if (!brake) {
        const float d = std::max(1.f, level_test::distance(at, to));
        return {(to.x - at.x) / d * top, (to.y - at.y) / d * top};
    }
    const float ex = to.x - (at.x + speed.x * 0.3f), ey = to.y - (at.y + speed.y * 0.3f);
    float vx = std::copysign(std::min(top, std::sqrt(2 * 14 * std::fabs(ex))), ex);
    float vy = std::copysign(std::min(top, std::sqrt(2 * 26 * std::fabs(ey))), ey);
    const float v = std::hypot(vx, vy);
    if (v > top) vx *= top / v, vy *= top / v;
    return {vx, vy};
}

// The hero as a player's swipes move it: a push across or up or down now
// and then, gravity all the while.
struct Motion {
    eng::Vec2 at, speed;
    float sincePush = 1000;
    void step(eng::Vec2 want, float ms) {
        constexpr float kPushX = level_test::kSwipePushX, kPushY = level_test::kSwipePushY;
        constexpr float kGravity = level_test::kHeroGravity, kGapMs = level_test::kAutopilotGapMs;
        sincePush += ms;
        if (sincePush >= kGapMs) {
            const eng::Vec2 pushes[] = {{kPushX, 0}, {-kPushX, 0}, {0, kPushY}, {0, -kPushY}};
            auto off = [&](eng::Vec2 v) { return std::pow(want.x - v.x, 2.f) + std::pow(want.y - v.y, 2.f); };
            eng::Vec2 best = speed;
            for (const eng::Vec2& p : pushes) {
                const eng::Vec2 v{speed.x + p.x, speed.y + p.y};
                if (off(v) + 4 < off(best)) best = v;
            }
            if (best.x != speed.x || best.y != speed.y) sincePush = 0;
            speed = best;
        }
        speed.y += kGravity * ms / 1000;
        at.x += speed.x * ms / 1000;
        at.y += speed.y * ms / 1000;
    }
    void steer(eng::Vec2 to, float top, float ms, bool brake = true) { step(wanted(at, speed, to, top, brake), ms); }
};

// What to give the autopilot so that it asks for `want`: it makes for a
// point at 1.2 times the speed it wants per point of distance.
eng::Vec2 aimFor(eng::Vec2 at, eng::Vec2 want) { return {at.x + want.x / 1.2f, at.y + want.y / 1.2f}; }

// A spear as seen: from its butt (where it stands) to its tip.
struct Spear {
    eng::Vec2 butt, tip;
};

std::vector<Spear> spearsSeen(game::LevelScene& level) {
    std::vector<Spear> out;
    for (const eng::DisplayObject* o : level_test::objectsNamed(level, "object")) {
        if (o->kind() != eng::ObjectKind::Image) continue;
        if (static_cast<const eng::Image*>(o)->path().find("spear") == std::string::npos) continue;
        const float a = o->rotation * 3.14159265f / 180;
        out.push_back({{o->x, o->y}, {o->x + 100 * std::sin(a), o->y - 100 * std::cos(a)}});
    }
    return out;
}

float distToSegment(eng::Vec2 p, const Spear& s) { return level_test::segmentDistance(p, s.butt, s.tip); }

// What the player watches: the rain and the spears thrown.
struct Hazards {
    std::vector<Fireball> balls;
    std::vector<Spear> spears;
};

// Where the hero may not be `ms` after the tap: the rain as it falls, the
// king, the frame and the trap, with `room` to spare.
bool lethal(const Hazards& seen, float seenMs, eng::Vec2 p, float ms, float room) {
    if (p.x < 34 || p.x > 286 || p.y < 34 || p.y > 446) return level_test::distance(p, kFlower) > 50;
    if (level_test::distance(p, kTrip) < kTripReach + room) return true;
    if (level_test::distance(p, {kingX(ms), kKingY}) < kKingRadius + kHeroRadius + room) return true;
    for (const Spear& s : seen.spears)
        if (distToSegment(p, s) < kHeroRadius + 5 + room) return true;
    for (const Fireball& b : seen.balls) {
        const eng::Vec2 c{b.at.x, b.at.y + kFall * (ms - seenMs) / 1000};
        if (level_test::distance(p, c) < b.radius + kHeroRadius + room) return true;
    }
    return false;
}

constexpr float kStepMs = 50, kHorizonMs = 2500;

struct Outlook {
    float meet = kNever;    // when the way meets danger (ms from now)
    float arrive = kNever;  // when it gets to the flower
    float left = 0;         // way still to go at the horizon
};

// The hero from `m` through `way` (a first aim, then the way on).
Outlook outlook(const Hazards& seen, float nowMs, Motion m, const std::vector<eng::Vec2>& way,
                float speed, float room, bool stopFirst = false) {
    Outlook o;
    size_t next = 0;
    for (float t = 0; t <= kHorizonMs; t += kStepMs) {
        if (level_test::distance(m.at, kFlower) < 52) {
            o.arrive = t;
            return o;
        }
        if (next + 1 < way.size() && level_test::distance(m.at, way[next]) < 24) ++next;
        if (t > 0) m.steer(way[next], speed, kStepMs, stopFirst && next == 0);
        if (lethal(seen, nowMs, m.at, nowMs + t, room)) {
            o.meet = t;
            return o;
        }
    }
    o.left = level_test::distance(m.at, way[next]);
    for (size_t i = next; i + 1 < way.size(); ++i) o.left += level_test::distance(way[i], way[i + 1]);
    return o;
}

// Of two safe ways, the quicker to the flower.
float cost(const Outlook& o, float speed) { return o.arrive < kNever ? o.arrive : kHorizonMs + o.left / speed * 1000; }

// The climb's dodge: keep to the way while the rain misses it, else make
// for the nearby spot from which the way on is safe and quickest.
std::optional<eng::Vec2> climbDodge(Eye& eye, game::LevelScene& level, const std::vector<eng::Vec2>& way, float speed) {
    const float ms = eye.now(level);
    const auto [at, v] = eye.look(level, ms);
    // A spear in flight is past before a swipe can answer it; one come to rest stays.
    const Hazards seen{fireballsSeen(level), std::fmod(ms, kThrowMs) > 1500 ? spearsSeen(level) : std::vector<Spear>{}};
    const Motion m{at, v};
    constexpr float kRoom = 2;
    if (outlook(seen, ms, m, way, speed, kRoom).meet == kNever) return aimFor(at, wanted(at, v, way.front(), speed, false));
    std::optional<eng::Vec2> best;
    bool bestStops = true;
    int bestTier = -1;
    float bestCost = kNever;
    // A spot to wait at, or one to pass by on the way.
    for (const bool stops : {true, false}) {
        for (float dx = -120; dx <= 120; dx += 20) {
            for (float dy = -120; dy <= 80; dy += 20) {
                const eng::Vec2 aim{std::clamp(at.x + dx, 55.f, 265.f), std::clamp(at.y + dy, 60.f, 420.f)};
                std::vector<eng::Vec2> w{aim};
                w.insert(w.end(), way.begin(), way.end());
                const Outlook o = outlook(seen, ms, m, w, speed, kRoom, stops);
                int tier = 0;
                float c = -o.meet;
                if (o.meet == kNever) {
                    tier = 1;
                    c = cost(o, speed);
                    if (outlook(seen, ms, m, w, speed, kRoom + 10, stops).meet == kNever) tier = 2;
                }
                if (tier > bestTier || (tier == bestTier && c < bestCost))
                    best = aim, bestStops = stops, bestTier = tier, bestCost = c;
            }
        }
    }
    if (!best) return std::nullopt;
    return aimFor(at, wanted(at, v, *best, speed, bestStops));
}

// Where the hero waits for the first throw: low and far from the king,
// right of the trap. The climb sets out half a second before the throw: a
// hero rising through it is hit no more often than a still one, and the
// flower must be touched before the second.
constexpr eng::Vec2 kWait{150, 400};
constexpr float kWaitSpeed = 50, kSetOutMs = kThrowMs - 500;
// Up the right of the trap, then up and left to the flower.
constexpr eng::Vec2 kRound{150, 180};
constexpr float kClimb = 110;

std::optional<eng::Vec2> waitDodge(Eye& eye, game::LevelScene& level) {
    const float ms = eye.now(level);
    const auto [at, v] = eye.look(level, ms);
    if (ms > kSetOutMs) return std::nullopt;
    return aimFor(at, wanted(at, v, kWait, kWaitSpeed));
}

}  // namespace

std::vector<Waypoint> drunkenKing80() {
    auto eye = std::make_shared<Eye>();
    std::vector<Waypoint> route;
    // The hold covers the first late look, before the dodge has answered.
    Waypoint wait(kWait.x, kWait.y, 1000, 1000, kWaitSpeed);
    wait.dodge = [eye](game::LevelScene& level) { return waitDodge(*eye, level); };
    wait.dodgeSpeed = 1000;  // the dodge asks for its own speed
    route.push_back(wait);
    Waypoint climb(kFlower.x, kFlower.y, 0, 10, kClimb);
    climb.dodge = [eye](game::LevelScene& level) {
        const eng::DisplayObject* hero = level.hero();
        std::vector<eng::Vec2> way{kFlower};
        if (!hero || hero->y >= kRound.y + 10) way.insert(way.begin(), kRound);
        return climbDodge(*eye, level, way, kClimb);
    };
    climb.dodgeSpeed = 1000;
    route.push_back(climb);
    return route;
}

}  // namespace fire_routes
