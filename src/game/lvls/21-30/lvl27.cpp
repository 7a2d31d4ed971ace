// Level 27: a lethal machine block fills the middle of the level with one
// channel through it, and two smasher bars drop into the channel's belt
// and climb back slowly, each on its own beat.
#include "game/lvls/21-30/industrial.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

struct Smasher {
    const char* name;
    eng::Vec2 rest;
    float dropTime, riseTime;
};

constexpr Smasher kSmashers[] = {
    {"smasher1", {139, -18}, 500, 8000},
    {"smasher2", {214, -68}, 300, 5000},
};

constexpr float kLowestY = 110;

}  // namespace

LevelDef industrialLevel27() {
    LevelDef def = industrialPathLevel(27, "Level 27: Conveyor Belt", {73, 132}, {267, 372}, {160, 240});
    def.onBuild.belowGoal += [](LevelScene& level) {
        StaticHazardDef zone{
            .picture = industrialArt("lvl29.png"),
            .size = Size2{241, 275},
            .position = {129, 250},
            .sensor = true,
            .keepAs = "bar",
        };
        staticHazard(level, zone);
        for (const Smasher& s : kSmashers) {
            StaticHazardDef bar{
                .picture = industrialArt("smasher.png"),
                .size = Size2{48, 321},
                .position = s.rest,
                .keepAs = s.name,
            };
            staticHazard(level, bar);
        }
    };
    def.onStart += [](LevelScene& level) {
        for (const Smasher& s : kSmashers) {
            TweenLeg drop;
            drop.to.y = kLowestY;
            drop.time = s.dropTime;
            TweenLeg rise;
            rise.to.y = s.rest.y;
            rise.time = s.riseTime;
            tweenLoop(*level.engine, TweenLoopDef{level.object(s.name), {drop, rise}, "", 0});
        }
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
