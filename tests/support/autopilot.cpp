#include "support/autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/system.h"

namespace level_test {

namespace {

using game::ScriptAction;

constexpr float kPushX = kSwipePushX, kPushY = kSwipePushY, kGravity = kHeroGravity;
constexpr float kGapMs = kAutopilotGapMs, kSwipeMs = 100;
// How hard a steady hand brakes on arrival (points per second per second):
// well within what a run of swipes can do, gravity and a late eye allowed.
constexpr float kBrake = 15;

ScriptAction swipe(float at, int dx, int dy) {
    ScriptAction a;
    a.at = at;
    a.duration = kSwipeMs;
    a.x0 = 160 - dx * 30.f;
    a.x1 = 160 + dx * 30.f;
    a.y0 = 300 - dy * 30.f;
    a.y1 = 300 + dy * 30.f;
    return a;
}

void collectNamed(const eng::Group& g, const std::string& name, std::vector<const eng::DisplayObject*>& out) {
    for (size_t i = 0; i < g.numChildren(); ++i) {
        const eng::DisplayObject* c = g.child(i);
        if (c->myName == name) out.push_back(c);
        if (auto* inner = dynamic_cast<const eng::Group*>(c)) collectNamed(*inner, name, out);
    }
}

// What a late eye sees of something that changes: each look is noted, and
// what comes back is the last one at least `lagMs` old (`none` before any).
template <typename T>
class LateSight {
public:
    T look(float nowMs, T value, float lagMs, T none) {
        log_.emplace_back(nowMs, std::move(value));
        // Looks older than the one the eye now sees are never seen again.
        size_t drop = 0;
        while (drop + 1 < log_.size() && log_[drop + 1].first <= nowMs - lagMs) ++drop;
        log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(drop));
        return log_.front().first <= nowMs - lagMs ? log_.front().second : none;
    }
    void clear() { log_.clear(); }

private:
    std::vector<std::pair<float, T>> log_;
};

}  // namespace

std::vector<const eng::DisplayObject*> objectsNamed(game::LevelScene& level, const std::string& name) {
    std::vector<const eng::DisplayObject*> out;
    if (level.group()) collectNamed(*level.group(), name, out);
    return out;
}

AutopilotRun autopilot(int level, const std::vector<Waypoint>& route, float maxMs, const AutopilotHand* hand) {
    game::HarnessOptions o;
    o.audio = false;
    if (hand) o.seed = hand->gameSeed;
    game::LevelHarness h(o);
    eng::Random handDice(hand ? hand->handSeed : 1);
    const float lagMs = hand ? hand->lagMs : 0;
    float lastSwipeAt = -1e9f;
    // The waypoint's condition as it stood over time: a late eye sees an old one.
    LateSight<bool> seen, seenPassed;
    LateSight<std::optional<eng::Vec2>> seenDodge;
    // Each swipe made: when its push lands and what it gives the hero's speed.
    struct Push {
        float landsAt, dvx, dvy;
    };
    std::vector<Push> pushes;
    AutopilotRun run;
    if (!h.enterLevel(level) || !h.tapTitleCard()) return run;
    size_t wp = 0;
    float t = 0;
    std::vector<game::TrackPoint> track;
    auto advance = [&](const game::SwipeScript& s, float until) {
        game::PlayResult r = h.play(s, until);
        track.insert(track.end(), r.track.begin(), r.track.end());
        run.result = r;
        run.result.track = track;
        t = static_cast<float>(h.engine().nowMs() - h.playStartMs());
        return r.kind == game::PlayResult::Kind::Playing;
    };
    if (!advance({}, 50)) return run;
    while (t < maxMs) {
        size_t last = track.size() - 1;
        while (last > 0 && track[last].ms > t - lagMs) --last;
        const game::TrackPoint& now = track[last];
        const game::TrackPoint& before = track[last > 6 ? last - 7 : 0];
        float dt = static_cast<float>(now.ms - before.ms) / 1000.f;
        float vx = dt > 0 ? (now.x - before.x) / dt : 0, vy = dt > 0 ? (now.y - before.y) / dt : 0;
        const Waypoint& w = route[wp];
        float hx = now.x, hy = now.y;
        if (w.steady) {
            // Pushes the glance saw only in part or not at all, and where
            // they and gravity have taken the hero since.
            const float seenMs = static_cast<float>(now.ms), fromMs = static_cast<float>(before.ms);
            const float span = seenMs - fromMs, late = (t - seenMs) / 1000.f;
            for (const Push& p : pushes) {
                if (p.landsAt <= fromMs) continue;
                if (p.landsAt <= seenMs) {
                    const float unseen = span > 0 ? (p.landsAt - fromMs) / span : 1.f;
                    vx += p.dvx * unseen;
                    vy += p.dvy * unseen;
                }
            }
            hx += vx * late;
            hy += vy * late + 0.5f * kGravity * late * late;
            vy += kGravity * late;
            for (const Push& p : pushes) {
                if (p.landsAt <= seenMs) continue;
                const float since = std::max(0.f, t - p.landsAt) / 1000.f;
                vx += p.dvx;
                vy += p.dvy;
                hx += p.dvx * since;
                hy += p.dvy * since;
            }
        }
        float wx = 0, wy = 0;
        bool dodging = false;
        if (w.orbit) {
            if (t >= w.holdUntilMs && wp + 1 < route.size()) {
                ++wp;
                seen.clear();
                seenPassed.clear();
                seenDodge.clear();
                continue;
            }
            // Where the ridden point will be a moment from now, and how it moves.
            const Waypoint* prev = wp > 0 && route[wp - 1].orbit ? &route[wp - 1] : nullptr;
            float t0 = prev ? prev->holdUntilMs : 0;
            auto at = [&](float ms) {
                float k = prev && w.holdUntilMs > t0 ? std::clamp((ms - t0) / (w.holdUntilMs - t0), 0.f, 1.f) : 1.f;
                float r = prev ? prev->radius + (w.radius - prev->radius) * k : w.radius;
                float a = (w.orbit->phase + w.orbit->degPerSec * ms / 1000.f) * 3.14159265f / 180.f;
                return std::pair{w.orbit->cx + r * std::cos(a), w.orbit->cy + r * std::sin(a)};
            };
            auto [px, py] = at(t + 250);
            auto [qx, qy] = at(t + 350);
            float fx = (qx - px) * 10, fy = (qy - py) * 10;
            wx = fx + (px - hx) * 2.f;
            wy = fy + (py - hy) * 2.f;
            float m = std::hypot(wx, wy);
            if (m > w.speed) {
                wx *= w.speed / m;
                wy *= w.speed / m;
            }
        } else {
            std::optional<eng::Vec2> away;
            if (w.dodge) away = seenDodge.look(t, h.level() ? w.dodge(*h.level()) : std::nullopt, lagMs, std::nullopt);
            dodging = away.has_value();
            const float goalX = away ? away->x : w.x, goalY = away ? away->y : w.y;
            float ex = goalX - hx, ey = goalY - hy;
            float dist = std::hypot(ex, ey);
            bool clear = true;
            if (w.until) clear = seen.look(t, h.level() && w.until(*h.level()), lagMs, false);
            bool gonePast = false;
            if (w.passed) gonePast = seenPassed.look(t, h.level() && w.passed(*h.level()), lagMs, false);
            const bool waited = t >= w.holdUntilMs && clear;
            const bool onward = (dist < w.reach && waited && !away) || (gonePast && waited);
            if (onward && wp + 1 < route.size()) {
                ++wp;
                seen.clear();
                seenPassed.clear();
                // What was seen coming is still coming: a steady eye keeps it
                // until it sees the next waypoint's way.
                if (!w.steady || !route[wp].steady) seenDodge.clear();
                continue;
            }
            // Wanted speed: towards the waypoint, slowing down near it.
            float want = std::min(dodging && w.dodgeSpeed > 0 ? w.dodgeSpeed : w.speed, dist * 1.2f);
            if (w.steady) want = std::min(want, std::sqrt(2 * kBrake * dist));
            wx = dist > 0 ? ex / dist * want : 0;
            wy = dist > 0 ? ey / dist * want : 0;
        }
        // Speed by the time the push lands, gravity included.
        float py = vy + kGravity * (kSwipeMs + 60) / 1000.f;
        struct Choice {
            int dx, dy;
            float cost;
        };
        const float sideways = dodging ? w.dodgeSideways : 1.f;
        auto cost = [&](float nvx, float nvy) {
            return sideways * (wx - nvx) * (wx - nvx) + (wy - nvy) * (wy - nvy);
        };
        Choice best{0, 0, cost(vx, py + kGravity * kGapMs / 1000.f)};
        const Choice options[] = {{1, 0, cost(vx + kPushX, py)},
                                  {-1, 0, cost(vx - kPushX, py)},
                                  {0, 1, cost(vx, py + kPushY)},
                                  {0, -1, cost(vx, py - kPushY)}};
        for (const Choice& c : options)
            if (c.cost + 4 < best.cost) best = c;
        if (best.dx == 0 && best.dy == 0) {
            if (!advance({}, t + 50)) return run;
            continue;
        }
        game::SwipeScript s;
        s.actions.push_back(swipe(std::round(t) + 17, best.dx, best.dy));
        if (hand) {
            // A hand is never early on what it has just decided: late by up to twice the noise.
            s.actions.back().at += hand->noise.startMs;
            s = withHandNoise(s, handDice.next(), hand->noise);
            ScriptAction& a = s.actions.back();
            a.at = std::max({a.at, lastSwipeAt + game::kHumanSwipeGapMs, std::round(t) + 17});
        }
        lastSwipeAt = s.actions.back().at;
        pushes.push_back({lastSwipeAt + s.actions.back().duration, best.dx * kPushX, best.dy * kPushY});
        run.script.actions.push_back(s.actions.back());
        if (!advance(s, std::max(t + kGapMs, lastSwipeAt + s.actions.back().duration + 20))) return run;
    }
    return run;
}

NoisyTally steerWithHandNoise(int level, const RouteFor& routeFor, float maxMs, int trials) {
    NoisyTally t;
    for (int i = 0; i < trials; ++i) {
        AutopilotHand hand;
        hand.handSeed = static_cast<std::uint32_t>(i + 1);
        hand.gameSeed = trialGameSeed(i);
        AutopilotRun run = autopilot(level, routeFor(hand.gameSeed), maxMs, &hand);
        ++t.trials;
        if (run.result.kind == game::PlayResult::Kind::Won) {
            ++t.won;
        } else {
            t.losses.push_back("trial " + std::to_string(i) + ": " + game::resultName(run.result.kind) + " at " +
                               std::to_string(static_cast<int>(run.result.endMs)) + " ms");
        }
    }
    return t;
}

}  // namespace level_test
