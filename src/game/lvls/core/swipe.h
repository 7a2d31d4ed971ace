// Swipe control: a touch that begins in play and ends anywhere gives the
// hero one push if it is longer than 25 points along its main axis.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "game/lvls/core/level_globals.h"

namespace game {

enum class SwipeDirection { None, Left, Right, Up, Down };

constexpr float swipeThreshold = 25;

// Swipe state of one entry of a level.
struct SwipeState {
    bool isSwiping = false;
    float swipeStartX = 0, swipeStartY = 0;
    float swipeDX = 0, swipeDY = 0;
    float swipeDistanceLeft = 0;
};

// Classifies the touch that ended at (g.endX, g.endY). No result when no
// swipe is under way. A tie of the two extents counts as vertical, and the
// length is stored before the threshold test.
std::optional<SwipeDirection> checkSwipeDirection(SwipeState& s, LevelGlobals& g);

// The push of one counted swipe, as a force held for one 1/30 s step
// (y grows downwards).
eng::Vec2 pushForce(SwipeDirection d);

// Give the hero's body the push of a swipe: an impulse of F/30 at its centre,
// so the feel does not depend on the frame rate.
void pushHero(eng::Body* hero, SwipeDirection d);

const char* directionName(SwipeDirection d);

}  // namespace game
