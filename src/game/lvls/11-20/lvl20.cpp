// Level 20, the Gunslinger: the twin stands in the top-right corner, turning
// on the spot, and fires bursts of bullets at the hero; two barrels give
// cover on the way from the bottom left to the flower in the top left.
#include "game/lvls/11-20/west.h"
#include "game/lvls/core/boss_arena.h"
#include "game/lvls/families/boss_projectiles.h"
#include "game/lvls/families/effect_loop.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/spin_loop.h"

namespace game {

namespace {

constexpr const char* kBarrel = "Images/lvlImages/bar/West/barrel.png";

BossProjectilesDef gunslingerFire() {
    BossProjectilesDef fire{.periodMs = 500, .gated = true};
    // Makes just the visible dot, in the level's group; the body is described separately by the
    // fields below.
    fire.look = [](LevelScene& level, eng::Vec2 at) -> eng::DisplayObject* {
        eng::Circle* bullet = level.engine->display.newCircle(level.group(), at.x, at.y, 3);
        bullet->setFillColor(0.102f, 0.102f, 0.102f);
        return bullet;
    };
    // Twice the 3 given to the drawn dot, so a bullet touches slightly before its picture does.
    fire.shape = eng::shape::Circle{6};
    fire.density = 5;
    fire.gravityScale = 50;
    // A small fast body can pass through a thin one between two physics steps; continuous checking
    // is there to catch that.
    fire.continuousCollision = true;
    fire.aimFactor = 10;
    fire.sound = "snd/FX/gunA.mp3";
    fire.reloadSound = "snd/FX/reload.ogg";
    return fire;
}

void barrel(LevelScene& level, eng::Vec2 at, float rotation, const char* name) {
    StaticHazardDef b{.picture = kBarrel, .size = Size2{53, 73}, .position = at, .rotation = rotation, .keepAs = name};
    staticHazard(level, b);
}

}  // namespace

LevelDef westLevel20() {
    // The fifth corner repeats the first and so closes the outline, a rectangle 510 wide (-300 to
    // 210) and 680 high (-340 to 340).
    LevelDef def = bossArena(20, BossLineage::B, 3,
                             {{-300, -340}, {210, -340}, {210, 340}, {-300, 340}, {-300, -340}});
    def.titleString = "Boss 20: The Gunslinger";
    def.backgroundIndex = 2;
    def.overlayImage = "Images/lvlRand/West/g.png";
    def.ownSounds = {"snd/FX/gunA.mp3", "snd/FX/reload.ogg"};
    def.heroStart = {70, 430};
    def.flowerPosition = eng::Vec2{40, 40};

    def.onBuild.belowGoal += [](LevelScene& level) {
        const eng::ScreenMetrics& s = level.layout();
        barrel(level, {42, 357}, 110, "barrierImg");
        barrel(level, {297, 211}, -40, "barrierImg2");
        BossFigureDef boss{
            .body = BossBody::StaticTraced,
            .start = {s.viewRight - 50, s.originY + 60},
            .hatPicture = "Images/lvlImages/bar/West/hat.png",
            .hatSize = {101, 104},
        };
        evilTwinBoss(level, boss);
        // Made straight from the display and given no body or name here, unlike the barrels.
        // Halving the scale shows it at 33.5 by 95.5.
        eng::Image* cactus = level.engine->display.newImage(level.group(), kCactus3, 67, 191);
        cactus->xScale = cactus->yScale = 0.5f;
        cactus->x = 220;
        cactus->y = 50;
    };
    def.onStart += [](LevelScene& level) {
        startBossProjectiles(level, gunslingerFire());
        spinLoop(level.engine->tweens, bossFigure(level), 359, 3000);
    };
    // Besides ending the fire, a win takes gravity off the hero's body so that it is no longer
    // pulled along; the hero or its body may be absent, hence both checks.
    def.onWin += [](LevelScene& level) {
        stopBossFire(level);
        if (level.hero() && level.hero()->body) level.hero()->body->setGravityScale(0);
    };
    def.onDeath += [](LevelScene& level) {
        stopBossFire(level);
        stopEffects(level);
    };
    // Added to the cleanup rather than assigned over it, so whatever bossArena already put in
    // these two lists is kept.
    def.leaveCleanup.will.extra += stopBossAttack;
    def.leaveCleanup.will.tweenTags.push_back("killme");
    def.leaveCleanup.will.allTweens = true;  // the boss spin too
    return def;
}

}  // namespace game
