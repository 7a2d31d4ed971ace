/*
 * Adds a waiting wall and its trigger to a level definition. Nothing is built at once: the wall is
 * made by a build hook, and the trip point's action later finds it by its keepAs name and slides
 * it to restX.
 */
#include "game/lvls/families/creeping_wall.h"

#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/trip_point.h"

namespace game {

void addCreepingWall(LevelDef& def, const CreepingWallDef& wall) {
    TripPointDef trip;
    trip.position = wall.trip;
    trip.tag = wall.tripTag;
    trip.place = BranchPlace::BeforeObjectKills;
    // The point stays after its first event, so later contacts reach the action too.
    trip.once = false;
    // Appended, so hooks already there remain; wall is captured by copy because the hook runs
    // after this call has returned.
    def.onBuild.belowGoal += [wall](LevelScene& level) {
        staticHazard(level, {.picture = wall.picture, .position = wall.start, .keepAs = wall.keepAs});
    };
    // Each event starts another creep from wherever the wall is; all end at rest.
    addTripPoint(def, trip, [wall](LevelScene& level, const eng::CollisionEvent&) {
        eng::DisplayObject* w = level.object(wall.keepAs);
        if (!w) return;
        eng::TweenProps to;
        // Only x is set, so the wall keeps its height. Each creep takes the full timeMs whatever
        // distance is left, so one started nearer to the rest is slower.
        to.x = wall.restX;
        level.engine->tweens.to(w, to, {.time = wall.timeMs});
    });
}

}  // namespace game
