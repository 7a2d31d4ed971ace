// Level 52: two spinning swords shuttle across the wood for ever, one high
// on a slant, one low down the left side; the trail runs through both beats.
// The high sword is a sensor, the low one solid: both kill.
#include "game/lvls/51-60/woods.h"
#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"
#include "game/spin_loop.h"

namespace game {

namespace {

constexpr float kLegMs = 4000;
constexpr float kSpinMs = 4000;

void buildSwords(LevelScene& level) {
    const eng::ScreenMetrics& s = level.layout();
    StaticHazardDef sword;
    sword.picture = woodsArt("sword.png");
    sword.position = {s.centerX, s.centerY};
    sword.keepAs = "displayImg1";
    staticHazard(level, sword);
    sword.sensor = true;
    sword.keepAs = "displayImg";
    staticHazard(level, sword);
}

void shuttleSwords(LevelScene& level) {
    eng::DisplayObject* high = level.object("displayImg");
    eng::DisplayObject* low = level.object("displayImg1");
    if (!high || !low) return;
    auto leg = [&](eng::Vec2 highTo, eng::Vec2 lowTo) {
        TweenLeg l;
        l.to.x = highTo.x;
        l.to.y = highTo.y;
        l.time = kLegMs;
        l.companions.push_back(LegCompanion{low, {LegTarget(lowTo.x), LegTarget(lowTo.y), {}}});
        return l;
    };
    tweenLoop(*level.engine, TweenLoopDef{high, {leg({109, 65}, {106, 413}), leg({280, 207}, {100, 227})}, "", 0});
}

void spinSwords(LevelScene& level) {
    eng::DisplayObject* high = level.object("displayImg");
    eng::DisplayObject* low = level.object("displayImg1");
    if (!high || !low) return;
    SpinLoopDef spin{.parts = {SpinPart{high, 359}, SpinPart{low, 359}}, .period = kSpinMs};
    spinLoop(level.engine->tweens, spin);
}

}  // namespace

LevelDef woodsLevel52() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = woodsPathLevel(52, "Level 52: Galatine", "c", 0.1f, {279, 284}, {183, 381},
                                  {s.centerX, s.centerY - 15});
    def.onBuild.belowGoal += buildSwords;
    def.onStart += [](LevelScene& level) {
        shuttleSwords(level);
        spinSwords(level);
    };
    def.leaveCleanup.did.allTweens = true;
    return def;
}

}  // namespace game
