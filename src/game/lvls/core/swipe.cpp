#include "game/lvls/core/swipe.h"

#include <cmath>

namespace game {

std::optional<SwipeDirection> checkSwipeDirection(SwipeState& s, LevelGlobals& g) {
    SwipeDirection result = SwipeDirection::none;
    if (!s.isSwiping) return std::nullopt;
    s.swipeDX = std::fabs(g.endX - s.swipeStartX);
    s.swipeDY = std::fabs(g.endY - s.swipeStartY);
    if (s.swipeDX > s.swipeDY) {
        if (s.swipeStartX > g.endX) {
            s.swipeDistanceLeft = s.swipeStartX - g.endX;
            if (s.swipeDistanceLeft > swipeThreshold) result = SwipeDirection::left;
        } else {
            g.totalSwipeDistanceRight = g.endX - s.swipeStartX;
            if (g.totalSwipeDistanceRight > swipeThreshold) result = SwipeDirection::right;
        }
    } else {
        if (s.swipeStartY > g.endY) {
            g.totalSwipeDistanceUp = s.swipeStartY - g.endY;
            if (g.totalSwipeDistanceUp > swipeThreshold) result = SwipeDirection::up;
        } else {
            g.totalSwipeDistanceDown = g.endY - s.swipeStartY;
            if (g.totalSwipeDistanceDown > swipeThreshold) result = SwipeDirection::down;
        }
    }
    return result;
}

eng::Vec2 pushForce(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::left: return {-10, 0};
        case SwipeDirection::right: return {10, 0};
        case SwipeDirection::up: return {0, -19};
        case SwipeDirection::down: return {0, 19};
        case SwipeDirection::none: break;
    }
    return {0, 0};
}

void pushHero(eng::Body* hero, SwipeDirection d) {
    if (!hero || d == SwipeDirection::none) return;
    constexpr float referenceStep = 1.0f / 30;
    eng::Vec2 f = pushForce(d);
    hero->applyLinearImpulse(f.x * referenceStep, f.y * referenceStep);
}

const char* directionName(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::left: return "left";
        case SwipeDirection::right: return "right";
        case SwipeDirection::up: return "up";
        case SwipeDirection::down: return "down";
        case SwipeDirection::none: break;
    }
    return "none";
}

}  // namespace game
