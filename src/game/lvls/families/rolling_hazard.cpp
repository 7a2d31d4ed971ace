/*
 * Places a picture, tags it "object" and gives it a dynamic circular body, which physics then
 * moves.
 */
#include "game/lvls/families/rolling_hazard.h"

#include "game/lvls/core/level_scene.h"

namespace game {

eng::DisplayObject* rollingHazard(LevelScene& level, const RollingHazardDef& def) {
    eng::Engine& e = *level.engine;
    eng::DisplayObject* obj = e.display.newImage(level.group(), def.picture, def.size.width, def.size.height);
    obj->x = def.start.x;
    obj->y = def.start.y;
    obj->myName = "object";
    // The radius comes from the def and not from the picture's size, so the caller has to match
    // the two.
    eng::BodyDef bd{
        .type = eng::BodyType::Dynamic,
        .shape = eng::shape::Circle{def.radius},
        .density = def.density,
        .friction = def.friction,
        .bounce = def.bounce,
    };
    eng::Body* body = e.physics.addBody(obj, bd);
    // Without a body the picture is still returned, but nothing sets it rolling.
    if (body) {
        body->applyTorque(def.torque);
        body->setGravityScale(def.gravityScale);
    }
    return obj;
}

}  // namespace game
