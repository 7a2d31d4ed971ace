/*
 * Builds a lever on its base and supplies the contact branch, the sound and the turn with which a
 * level answers the hero's touch. leverSwitch and leverBranch must get the same definition, since
 * the branch finds the lever by the tag or kept name set at the build. Touching the lever turns
 * nothing by itself: the level's action has to call turnTo.
 */
#include "game/lvls/families/lever_switch.h"

#include "game/lvls/core/level_scene.h"
#include "game/myvars.h"

namespace game {

namespace {
constexpr float kLeverW = 11, kLeverH = 46;
constexpr float kBaseW = 38, kBaseH = 25;
}  // namespace

LeverSwitch leverSwitch(LevelScene& level, const LeverSwitchDef& def, eng::Group* parent) {
    eng::Engine& e = *level.engine;
    eng::Group* g = parent ? parent : level.group();
    LeverSwitch out;

    out.base = e.display.newImage(g, kLeverBasePicture, kBaseW, kBaseH);
    out.base->x = def.foot.x + def.baseOffset.x;
    out.base->y = def.foot.y + def.baseOffset.y;
    out.base->rotation = def.baseRotation;
    if (def.baseBody) {
        eng::BodyDef bd;
        bd.type = eng::BodyType::Static;
        e.physics.addBody(out.base, bd);
    }
    if (!def.baseKeepAs.empty()) level.keep(def.baseKeepAs, out.base);

    out.lever = e.display.newImage(g, kLeverPicture, kLeverW, kLeverH);
    out.lever->anchorX = 0.5f;
    // An anchor y of 1 puts the pivot at the bottom edge, so the lever swings about def.foot.
    // Anchor, scale and angle are all set before addBody, so the body is made from the final pose.
    out.lever->anchorY = 1;
    out.lever->xScale = def.scale.x;
    out.lever->yScale = def.scale.y;
    out.lever->x = def.foot.x;
    out.lever->y = def.foot.y;
    out.lever->rotation = def.restAngle;
    eng::BodyDef bd;
    bd.type = eng::BodyType::Static;
    e.physics.addBody(out.lever, bd);
    if (def.sensor && out.lever->body) out.lever->body->setSensor(true);
    out.lever->myName = def.tag;
    if (!def.keepAs.empty()) level.keep(def.keepAs, out.lever);
    return out;
}

ContactBranch leverBranch(const LeverSwitchDef& def, LevelCollisionHook action, BranchPhase phase) {
    ContactBranch b;
    b.tag = def.tag;
    // The object is named only when there is no tag, so an untagged lever needs a keepAs for its
    // branch to match.
    if (def.tag.empty()) b.object = def.keepAs;
    b.phase = phase;
    b.place = BranchPlace::BeforeObjectKills;
    b.action = std::move(action);
    return b;
}

void playSwitchSound(LevelScene& level) {
    if (level.engine->audio) level.engine->audio->play(myVars().switchSound);
}

eng::TweenId turnTo(LevelScene& level, eng::DisplayObject* obj, float angle, float ms, float delay,
                   std::function<void()> onComplete) {
    // Without an object no tween is made: the caller gets id 0 and onComplete never runs, so steps
    // chained on it do not happen.
    if (!obj) return 0;
    eng::TweenProps p;
    p.rotation = angle;
    eng::TweenOpts o{.time = ms, .delay = delay};
    o.onComplete = std::move(onComplete);
    return level.engine->tweens.to(obj, p, o);
}

}  // namespace game
