/*
 * Turns one trip definition into two matching halves: a build hook that places a tagged static
 * sensor, and a dispatch branch that answers to that tag. Both take the tag and the kept name from
 * the same definition, which is how the branch finds the point it has to remove.
 */
#include "game/lvls/families/trip_point.h"

#include "game/lvls/core/level_scene.h"

namespace game {

namespace {
std::string keptName(const TripPointDef& def) { return def.keepAs.empty() ? def.tag : def.keepAs; }

void tripPoint(LevelScene& level, const TripPointDef& def) {
    eng::Engine& e = *level.engine;
    eng::DisplayObject* obj = e.display.newRect(level.group(), def.position.x, def.position.y, 0, 0);
    eng::BodyDef bd{.type = eng::BodyType::Static, .shape = eng::shape::Circle{def.radius}};
    e.physics.addBody(obj, bd);
    if (obj->body) obj->body->setSensor(true);
    obj->myName = def.tag;
    level.keep(keptName(def), obj);
}

ContactBranch tripBranch(const TripPointDef& def, LevelCollisionHook action) {
    ContactBranch b{.tag = def.tag, .phase = def.phase, .place = def.place};
    const bool once = def.once;
    const std::string name = keptName(def);
    // The point is looked up by name at contact time rather than captured, because this branch is
    // made before the build hook has created the object.
    b.action = [action = std::move(action), once, name](LevelScene& level, const eng::CollisionEvent& ev) {
        if (action) action(level, ev);
        if (!once) return;
        // Its later events (the end of this contact) come without it and
        // reach no branch.
        if (eng::DisplayObject* point = level.object(name)) point->removeSelf();
    };
    return b;
}

}  // namespace

void addTripPoint(LevelDef& def, const TripPointDef& trip, LevelCollisionHook action, HookList BuildHooks::*at) {
    def.onBuild.*at += [trip](LevelScene& level) { tripPoint(level, trip); };
    def.contactBranches.push_back(tripBranch(trip, std::move(action)));
}

}  // namespace game
