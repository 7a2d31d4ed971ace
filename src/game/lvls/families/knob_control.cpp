/*
 * Builds a knob, turns it by a tween, and makes the contact branch that ties touching it to a
 * level's step.
 */
#include "game/lvls/families/knob_control.h"

#include "game/lvls/core/level_scene.h"

namespace game {

namespace {
constexpr float kKnobRadius = 5, kKnobTurnMs = 1500;
}  // namespace

eng::DisplayObject* knobControl(LevelScene& level, const KnobDef& def) {
    eng::Engine& e = *level.engine;
    eng::DisplayObject* knob = e.display.newImageNatural(level.group(), kKnobPicture);
    knob->x = def.at.x;
    knob->y = def.at.y;
    eng::BodyDef bd{.type = eng::BodyType::Static, .shape = eng::shape::Circle{kKnobRadius}};
    e.physics.addBody(knob, bd);
    // A sensor reports contacts without blocking, so the hero rolls across the knob instead of
    // bumping into it.
    if (knob->body) knob->body->setSensor(true);
    knob->myName = def.tag;
    level.keep(def.keepAs, knob);
    return knob;
}

void turnKnob(LevelScene& level, eng::DisplayObject* knob, int dir, std::function<void()> onComplete) {
    if (!knob) return;
    eng::TweenProps p;
    p.rotation = 90.f * dir;
    // With delta the turn is added to the present angle: a knob resting at 90 and turned with dir
    // -1 goes back to 0.
    eng::TweenOpts o{.time = kKnobTurnMs, .delta = true};
    o.onComplete = std::move(onComplete);
    level.engine->tweens.to(knob, p, o);
}

ContactBranch knobBranch(const KnobDef& def, LevelCollisionHook step, BranchPlace place) {
    // The branch matches the kept object, not the tag, so knobs that share a tag can still have
    // separate steps. It needs the same keepAs that knobControl used.
    ContactBranch b{.object = def.keepAs, .phase = BranchPhase::BeganOnly, .place = place, .action = std::move(step)};
    return b;
}

}  // namespace game
