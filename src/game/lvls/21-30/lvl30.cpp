// Level 30, the Industrialist: the twin in a top hat shuttles along the top
// of the screen, turning, and in alternate spells drops small gears that
// fall fast. A lethal barrier line with a turning gear in its gap stands
// between the hero's start in the lower left and the flower in the corner.
#include "game/lvls/21-30/industrial.h"
#include "game/lvls/core/boss_arena.h"
#include "game/lvls/families/boss_projectiles.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/spinning_hazard.h"
#include "game/lvls/families/tween_loop.h"
#include "game/spin_loop.h"

namespace game {

namespace {

constexpr float kGearLifeMs = 12000;

// A dropped gear falls from rest with one random twist, and clears itself
// away after a while, wherever it lies.
void launchGear(LevelScene& level, eng::DisplayObject* gear) {
    eng::Engine& e = *level.engine;
    gear->body->applyTorque(static_cast<float>(e.random.range(-10, 10)));
    eng::Handle<eng::DisplayObject> h(gear);
    level.local<BossAttack>().removals.push_back(e.timers.after(kGearLifeMs, level.guarded([&e, h] {
        e.console.print("spike cleared");
        if (h) h->removeSelf();
    })));
}

BossProjectilesDef dropGears() {
    BossProjectilesDef drop{.periodMs = 500, .gated = true};
    drop.look = [](LevelScene& level, eng::Vec2 at) -> eng::DisplayObject* {
        eng::Image* gear = level.engine->display.newImage(level.group(), industrialArt("smlGear.png"), 35, 36);
        const float scale = static_cast<float>(level.engine->random.range(4, 9)) / 10;
        gear->xScale = gear->yScale = scale;
        gear->x = at.x;
        gear->y = at.y;
        return gear;
    };
    drop.shape = eng::shape::Circle{8};
    drop.density = 5;
    drop.gravityScale = 30;
    drop.launch = launchGear;
    return drop;
}

void barrier(LevelScene& level, float x, const char* name) {
    StaticHazardDef b{
        .picture = "Images/lvlImages/bar/Desert/barrier.png",
        .size = Size2{320, 10},
        .position = {x, 287},
        .keepAs = name,
    };
    staticHazard(level, b);
}

void bossPatrol(LevelScene& level) {
    TweenLeg left, right;
    left.to.x = 56.0f;
    right.to.x = 283.0f;
    for (TweenLeg* leg : {&left, &right}) {
        leg->timeRange = std::pair{4000, 7500};
        leg->easing = eng::Ease::InOutSine;
    }
    tweenLoop(*level.engine, TweenLoopDef{bossFigure(level), {left, right}, "", 0});
}

}  // namespace

LevelDef industrialLevel30() {
    LevelDef def = bossArena(30, BossLineage::B, 4);
    def.titleString = "Boss 30: The Industrialist";
    def.titleImageIndex = 3;
    def.titleImageSize = {380, 520};
    def.backgroundIndex = 3;
    def.heroStart = {70, 430};
    def.flowerPosition = eng::Vec2{40, 40};

    def.onBuild.belowGoal += [](LevelScene& level) {
        barrier(level, -104, "barrierImg");
        barrier(level, 407, "barrierImg2");
        BossFigureDef boss{
            .body = BossBody::StaticCircle,
            .radius = 25,
            .start = {283, 103},
            .hatPicture = industrialArt("hat.png"),
            .hatSize = {78, 89},
            .hatOffset = {-10, -50},
        };
        evilTwinBoss(level, boss);
        StaticHazardDef gear{.picture = industrialArt("medGeara.png"), .position = {158, 287}};
        gear.keepAs = "gear";
        spinningHazard(level, gear);
    };
    def.onStart += [](LevelScene& level) {
        startBossProjectiles(level, dropGears());
        spinLoop(level.engine->tweens, bossFigure(level), 359, 3000);
        bossPatrol(level);
        hatChain(level, {-5, 0}, /*xOnly=*/true);
        startHazardSpin(level, {level.object("gear")}, HazardSpin{359, 18000, false, ""});
    };
    def.onWin += [](LevelScene& level) {
        stopBossFire(level);
        if (level.hero() && level.hero()->body) level.hero()->body->setGravityScale(0);
    };
    def.onDeath += stopBossFire;
    def.leaveCleanup.will.extra += stopBossAttack;
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
