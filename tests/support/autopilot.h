// A patient player for designing a level's script: it steers the hero
// through a list of waypoints (waiting at some until a given time) with
// swipes at human pace, and hands back what it did as a swipe script.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "testing/level_harness.h"
#include "support/hand_noise.h"

namespace level_test {

// What one swipe changes in the hero's speed (points per second, across and
// up or down) and the pull of gravity (points per second squared): the
// game's own numbers, measured once, as a player comes to know them. And how
// often the autopilot swipes at the most.
constexpr float kSwipePushX = 8.5f, kSwipePushY = 16.2f, kHeroGravity = 9.0f;
constexpr float kAutopilotGapMs = 270;

// A point that circles a centre: at `ms` after the tap it stands at angle
// phase + degPerSec * ms / 1000 (0 = right, 90 = down).
struct Orbit {
    float cx = 160, cy = 240, phase = 0, degPerSec = 0;
};

struct Waypoint {
    Waypoint(float x_, float y_, float hold = 0, float reach_ = 14, float speed_ = 30,
             std::function<bool(game::LevelScene&)> until_ = {})
        : x(x_), y(y_), holdUntilMs(hold), reach(reach_), speed(speed_), until(std::move(until_)) {}
    float x = 0, y = 0;
    float holdUntilMs = 0;  // stay here until then (0: move on once reached)
    float reach = 14;       // how close counts as reached
    float speed = 30;       // points per second to travel at
    // Also wait here until this holds (a boss out of the way ...).
    std::function<bool(game::LevelScene&)> until;
    // Dodging: while this names a point (as the player saw the level, late),
    // head there instead and do not count this waypoint reached.
    std::function<std::optional<eng::Vec2>(game::LevelScene&)> dodge;
    float dodgeSpeed = 0;  // points per second while dodging (0: speed)
    // While dodging, how much more getting aside counts than up or down
    // (out of the way of something falling).
    float dodgeSideways = 1;
    // Steadier hands: count the swipes made but not yet seen (a person knows
    // what they have just done) when judging where the hero is and how it
    // moves, and slow down on arrival no faster than swipes can brake.
    bool steady = false;
    // Also counts as reached once this holds (as seen, late): the hero has
    // gone on past it (a dodge carried it further along the way).
    std::function<bool(game::LevelScene&)> passed;
    // Riding: follow the orbit at radius `radius` until holdUntilMs, the
    // radius sliding from the previous riding waypoint's over the time.
    std::optional<Orbit> orbit;
    float radius = 0;
    static Waypoint riding(const Orbit& o, float radius, float untilMs) {
        Waypoint w(0, 0, untilMs, 0, 90);
        w.orbit = o;
        w.radius = radius;
        return w;
    }
};

struct AutopilotRun {
    game::SwipeScript script;
    game::PlayResult result;
};

// Playing as a person does: seeing the level `lagMs` late (the hero where it
// was, a waypoint's condition as it stood), each swipe landing a little off
// as a hand puts it, and the game drawing from its own seed.
struct AutopilotHand {
    float lagMs = 150;
    std::uint32_t handSeed = 1;
    std::uint64_t gameSeed = 0;
    HandNoise noise;
};

// Every object on the level's stage called `name`, nested groups included.
std::vector<const eng::DisplayObject*> objectsNamed(game::LevelScene& level, const std::string& name);

AutopilotRun autopilot(int level, const std::vector<Waypoint>& route, float maxMs = 60000,
                       const AutopilotHand* hand = nullptr);

// The route steered live by a person's hand over `trials` trials (trial i:
// hand seed i + 1, game seed trialGameSeed(i)).
// `routeFor` is given the trial's game seed: a route can follow what the
// player sees at the start (where a shuffle dealt the flower).
using RouteFor = std::function<std::vector<Waypoint>(std::uint64_t gameSeed)>;
NoisyTally steerWithHandNoise(int level, const RouteFor& routeFor, float maxMs, int trials = 10);

}  // namespace level_test
