// Level 29: the flower sits behind a gate of two small gears. A lever on
// the right drops the gate out through the floor and turns the two big
// wheels at the bottom the other way.
#include <memory>

#include "game/lvls/21-30/industrial.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/lever_switch.h"
#include "game/lvls/families/spinning_hazard.h"
#include "game/spin_loop.h"

namespace game {

namespace {

struct Wheel {
    const char* name;
    eng::Vec2 at;
    float period;
};

constexpr Wheel kWheels[] = {{"wheel", {57, 375}, 20000}, {"wheel2", {256, 375}, 28000}};

struct MachineState {
    // Set by the lever, never cleared while the level lasts; it guards the
    // reversed turns, which outlive a level object only as a shared flag.
    std::shared_ptr<bool> wheelsReversed = std::make_shared<bool>(false);
};

LeverSwitchDef lever() {
    LeverSwitchDef def{.foot = {210, 106}, .restAngle = 50, .baseBody = true};
    return def;
}

void dropGateGear(LevelScene& level, const char* name, float turn) {
    eng::TweenProps p{.y = 700, .rotation = turn};
    eng::TweenOpts o;
    o.time = 2000;
    level.engine->tweens.to(level.object(name), p, o);
}

void throwSwitch(LevelScene& level) {
    turnTo(level, level.object("switch"), -40, 1000);
    playSwitchSound(level);
    dropGateGear(level, "smlGear1", -180);
    dropGateGear(level, "smlGear2", 180);
    std::shared_ptr<bool> reversed = level.local<MachineState>().wheelsReversed;
    // Only the first throw turns the wheels round: a later one would start
    // another endless loop on each wheel doing exactly what the first does.
    if (*reversed) return;
    *reversed = true;
    level.engine->tweens.cancelTag("wheelRotate");
    for (const Wheel& w : kWheels)
        spinLoop(level.engine->tweens, level.object(w.name), -359, w.period, [reversed] { return *reversed; });
}

}  // namespace

LevelDef industrialLevel29() {
    LevelDef def = industrialPathLevel(29, "Level 29: The Machine", {59, 210}, {47, 60}, {160, 240});
    def.contactBranches = {leverBranch(lever(), [](LevelScene& level, const eng::CollisionEvent&) {
        throwSwitch(level);
    })};
    def.onBuild.belowGoal += [](LevelScene& level) {
        StaticHazardDef gate{.picture = industrialArt("smlGear.png"), .position = {20, 161}, .keepAs = "smlGear1"};
        staticHazard(level, gate);
        gate.position = {79, 161};
        gate.keepAs = "smlGear2";
        staticHazard(level, gate);
        leverSwitch(level, lever());
        for (const Wheel& w : kWheels) {
            spinningHazard(level, {.picture = industrialArt("medGeara.png"), .position = w.at, .keepAs = w.name});
        }
    };
    def.onStart += [](LevelScene& level) {
        for (const Wheel& w : kWheels)
            startHazardSpin(level, {level.object(w.name)}, HazardSpin{359, w.period, false, "wheelRotate"});
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
