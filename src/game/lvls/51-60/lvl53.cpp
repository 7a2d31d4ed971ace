// Level 53: four swords hang crossed over the way down to the flower. The
// lever at the top swings them open for twelve seconds; every touch of it,
// beginning or end, opens the gate again and arranges its own closing.
#include "game/lvls/51-60/woods.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/lever_switch.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

namespace {

struct GateSword {
    const char* name;
    eng::Vec2 pivot;
    float closed, open;
};

const GateSword kGate[] = {
    {"gateSword1", {189, 336}, -130, -200},
    {"gateSword2", {189, 408}, -130, -200},
    {"gateSword3", {289, 336}, 130, 200},
    {"gateSword4", {289, 408}, 130, 200},
};
constexpr float kLeverClosed = -50, kLeverOpen = 50;
constexpr float kSwingMs = 1500;
constexpr float kOpenForMs = 12000;

LeverSwitchDef gateLever() {
    LeverSwitchDef lever{.foot = {256, 57}, .restAngle = kLeverClosed};
    return lever;
}

void buildGate(LevelScene& level) {
    for (const GateSword& g : kGate) {
        StaticHazardDef sword;
        sword.picture = woodsArt("sword.png");
        sword.position = g.pivot;
        sword.anchor = {0.5f, 0};
        sword.rotation = g.closed;
        sword.keepAs = g.name;
        staticHazard(level, sword);
    }
    leverSwitch(level, gateLever());
}

// The gate and the lever swing to their open or closed angles together.
void swingGate(LevelScene& level, bool open, float delay, std::function<void()> onFirstDone) {
    for (const GateSword& g : kGate) {
        turnTo(level, level.object(g.name), open ? g.open : g.closed, kSwingMs, delay,
               &g == &kGate[0] ? onFirstDone : std::function<void()>{});
    }
    turnTo(level, level.object("switch"), open ? kLeverOpen : kLeverClosed, kSwingMs, delay);
}

void openGate(LevelScene& level, const eng::CollisionEvent&) {
    swingGate(level, true, 0, level.guarded([&level] { swingGate(level, false, kOpenForMs, {}); }));
    playSwitchSound(level);
}

}  // namespace

LevelDef woodsLevel53() {
    LevelDef def = woodsPathLevel(53, "Level 53: Knight's Watch", "d", 0.08f, {46, 66}, {238, 409}, {160, 240});
    def.onBuild.aboveHero += buildGate;
    def.contactBranches = {leverBranch(gateLever(), openGate)};
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
