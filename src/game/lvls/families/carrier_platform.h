// A lethal flying platform carrying a piece of path 48 points above it.
// The rider is a sensor, so it holds nothing up: the player keeps the hero
// over it. Every move is a pair of tweens with one time, easing and tag, so
// the rider stays exactly 48 above the carrier, also when a route is cut
// off and another starts from where the two stand.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

class LevelScene;

constexpr float kRiderLift = 48;

struct CarrierPlatform {
    eng::DisplayObject* carrier = nullptr;
    eng::DisplayObject* rider = nullptr;
};

// Build the carrier at `at` on top of the level's group, its two frames
// playing `sequence` from now on. The rider is the level's to build.
eng::DisplayObject* carrierPlatform(LevelScene& level, eng::Vec2 at, const std::string& sequence,
                                    const std::string& keepAs);

// One leg: the carrier to `to`, its rider to 48 above.
struct CarrierStop {
    eng::Vec2 to;
    float time = 0;
};

// An endless route of legs, starting now from where the pair stands.
TweenLoop carrierRoute(LevelScene& level, const CarrierPlatform& pair, const std::vector<CarrierStop>& stops,
                       eng::Ease easing, const std::string& tag);

}  // namespace game
