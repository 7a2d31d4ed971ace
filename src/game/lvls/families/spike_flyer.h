// The Air world's spiked flyer: a sprite with beating wings and a lethal
// static body traced from its still picture (one outline, shared by every
// flyer of a level). Only its position ever moves.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

class LevelScene;

// Make one flyer at `position` on top of the level's group (its place in
// the build order is the caller's), wings beating from now on.
eng::DisplayObject* spikeFlyer(LevelScene& level, eng::Vec2 position, const std::string& keepAs = "");

// One leg of a flyer's endless loop: an absolute move of x and y together.
struct FlyerLeg {
    eng::Vec2 to;
    float time = 0;
    eng::Ease easing = eng::Ease::Linear;
    // A random whole x in [lo, hi], drawn when the leg begins (lo > hi: fixed x).
    int randomXLo = 1, randomXHi = 0;
};

// Start the loop's first leg now; the last leg's end starts the first again.
void flyerLoop(LevelScene& level, eng::DisplayObject* flyer, const std::vector<FlyerLeg>& legs);

}  // namespace game
