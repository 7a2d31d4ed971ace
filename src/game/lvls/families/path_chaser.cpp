/*
 * Turns a list of points into one tween per leg, each delayed by the opening delay plus the times
 * of the legs before it.
 */
#include "game/lvls/families/path_chaser.h"

#include <cmath>

namespace game {

void followPath(eng::Engine& e, eng::DisplayObject* obj, const std::vector<PathPoint>& points,
                const FollowPathOptions& options) {
    if (!obj || points.empty()) return;
    // Offsets count from the starting position, not from the previous point: from x 10, points at
    // 5 and 8 lead to 15 and then 18.
    const float dx = options.useDelta ? obj->x : 0, dy = options.useDelta ? obj->y : 0;
    auto length = [](float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); };
    // A first leg of no length gives no speed: the legs then keep their own times.
    const float first = length(obj->x, obj->y, dx + points[0].x, dy + points[0].y);
    const bool constantSpeed = options.constantTime && first > 0;
    // A first leg of 100 units with a constantTime of 2000 gives 20 ms per unit, so a later leg of
    // 50 units takes 1000 ms.
    const float msPerPoint = constantSpeed ? *options.constantTime / first : 0;

    float start = options.delay;
    eng::Ease easing = options.easing;
    float fromX = obj->x, fromY = obj->y;
    for (const PathPoint& p : points) {
        const float toX = dx + p.x, toY = dy + p.y;
        const float ms = constantSpeed ? length(fromX, fromY, toX, toY) * msPerPoint : p.time.value_or(kDefaultLegMs);
        if (p.easing) easing = *p.easing;
        eng::TweenOpts opts{.time = ms, .delay = start, .easing = easing, .tag = options.tag};
        eng::TweenProps props{.x = toX, .y = toY};
        e.tweens.to(obj, props, std::move(opts));
        start += ms;
        // The next leg is measured from this target, because the object itself has not moved yet
        // while the tweens are being made.
        fromX = toX;
        fromY = toY;
    }
}

}  // namespace game
