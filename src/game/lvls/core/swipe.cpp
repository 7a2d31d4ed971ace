/*
 * Turns a finished touch into a direction, and a direction into one impulse on the hero's body.
 * The start point comes from SwipeState and the end point from LevelGlobals, and the measured
 * lengths are written back into both. isSwiping is read here but not cleared, so ending the swipe
 * is up to the caller.
 */
#include "game/lvls/core/swipe.h"

#include <cmath>

namespace game {

std::optional<SwipeDirection> checkSwipeDirection(SwipeState& s, LevelGlobals& g) {
    SwipeDirection result = SwipeDirection::None;
    // No value means no swipe was under way, while None means a swipe that was too short.
    if (!s.isSwiping) return std::nullopt;
    s.swipeDX = std::fabs(g.endX - s.swipeStartX);
    s.swipeDY = std::fabs(g.endY - s.swipeStartY);
    // The longer extent picks the axis: from (100, 100) to (140, 110) the extents are 40 and 10,
    // so the swipe is horizontal, and 40 > 25 makes it Right. A length of exactly 25 gives None.
    if (s.swipeDX > s.swipeDY) {
        if (s.swipeStartX > g.endX) {
            s.swipeDistanceLeft = s.swipeStartX - g.endX;
            if (s.swipeDistanceLeft > swipeThreshold) result = SwipeDirection::Left;
        } else {
            g.totalSwipeDistanceRight = g.endX - s.swipeStartX;
            if (g.totalSwipeDistanceRight > swipeThreshold) result = SwipeDirection::Right;
        }
    } else {
        if (s.swipeStartY > g.endY) {
            g.totalSwipeDistanceUp = s.swipeStartY - g.endY;
            if (g.totalSwipeDistanceUp > swipeThreshold) result = SwipeDirection::Up;
        } else {
            g.totalSwipeDistanceDown = g.endY - s.swipeStartY;
            if (g.totalSwipeDistanceDown > swipeThreshold) result = SwipeDirection::Down;
        }
    }
    return result;
}

eng::Vec2 pushForce(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Left: return {-10, 0};
        case SwipeDirection::Right: return {10, 0};
        case SwipeDirection::Up: return {0, -19};
        case SwipeDirection::Down: return {0, 19};
        case SwipeDirection::None: break;
    }
    return {0, 0};
}

void pushHero(eng::Body* hero, SwipeDirection d) {
    if (!hero || d == SwipeDirection::None) return;
    constexpr float referenceStep = 1.0f / 30;
    eng::Vec2 f = pushForce(d);
    // Right gives 10 / 30, about 0.33, along x; Up gives -19 / 30, about -0.63, along y.
    hero->applyLinearImpulse(f.x * referenceStep, f.y * referenceStep);
}

const char* directionName(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Left: return "left";
        case SwipeDirection::Right: return "right";
        case SwipeDirection::Up: return "up";
        case SwipeDirection::Down: return "down";
        case SwipeDirection::None: break;
    }
    return "none";
}

}  // namespace game
