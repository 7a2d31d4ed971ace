// Boss 80, the Drunken King: the twin in a crown patrols the top of the
// lethal frame, turning as he goes; he throws a spear at the hero every five
// seconds while fireballs rain, and a hidden point on the left drops a
// boulder. The flower waits in the top-left corner by his turning point, and
// winning ends the game: the level fades out and the closing scene follows.
#include <algorithm>
#include <cstdlib>

#include "game/lvls/71-80/fire.h"
#include "game/lvls/families/aim_angle.h"
#include "game/lvls/core/boss_arena.h"
#include "game/lvls/families/boss_projectiles.h"
#include "game/lvls/families/fireball_rain.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/trip_point.h"
#include "game/lvls/families/tween_loop.h"
#include "game/music.h"
#include "game/myvars.h"
#include "game/spin_loop.h"

namespace game {

namespace {

constexpr eng::Vec2 kBossStart{50, 50};
constexpr float kPatrolLeft = 50, kPatrolRight = 300, kPatrolLegMs = 7000;
constexpr float kSpearSpeed = 1.1f;  // times the distance to the aim point, per second
constexpr int kSpearMiss = 150;
constexpr float kFadeMs = 8000, kDriftMs = 5000;

TripPointDef trap() {
    TripPointDef t{.position = {50, 200}, .radius = 50, .tag = "sensor1", .phase = BranchPhase::BeganOnly};
    return t;
}

void buildKing(LevelScene& level) {
    BossFigureDef king{
        .size = {80, 80},
        .body = BossBody::StaticCircle,
        .radius = 40,
        .start = kBossStart,
        .hatPicture = "Images/lvlImages/bar/Fire/hat.png",
        .hatSize = {124, 83},
        .hatOffset = {0, -50},
    };
    evilTwinBoss(level, king);

    StaticHazardDef boulder{
        .picture = kBoulder,
        .size = Size2{95, 75},
        .position = {55, -100},
        .shape = HazardShape::Circle,
        .radius = 40,
    };
    boulder.keepAs = "boulder";
    staticHazard(level, boulder);
}

void boulderDrop(LevelScene& level) {
    if (eng::DisplayObject* b = level.object("boulder")) {
        eng::TweenProps to{.y = 500, .rotation = 200};
        level.engine->tweens.to(b, to, {.time = 2000});
    }
    if (level.engine->audio) level.engine->audio->play(myVars().switchSound);
}

// The inside of the lethal frame, which is laid about the screen's centre.
ContentBox frameInside(const LevelScene& level) {
    const eng::ScreenMetrics& s = level.layout();
    ContentBox box{s.centerX, s.centerY, s.centerX, s.centerY};
    for (const eng::Vec2& v : standardFrameVertices()) {
        box.left = std::min(box.left, s.centerX + v.x);
        box.right = std::max(box.right, s.centerX + v.x);
        box.top = std::min(box.top, s.centerY + v.y);
        box.bottom = std::max(box.bottom, s.centerY + v.y);
    }
    return box;
}

BossProjectilesDef spears(const LevelScene& level) {
    BossProjectilesDef d;
    d.periodMs = 5000;
    d.look = [](LevelScene& level, eng::Vec2 at) -> eng::DisplayObject* {
        eng::Image* spear = level.engine->display.newImage(level.group(), "Images/lvlImages/bar/Fire/spear.png", 9, 100);
        eng::DisplayObject* king = bossFigure(level);
        eng::DisplayObject* hero = level.hero();
        std::optional<float> turn;
        if (king && hero) turn = aimAngle(hero->x, hero->y, king->x, king->y);
        spear->rotation = turn.value_or(0);
        spear->anchorX = 0.5f;
        spear->anchorY = 1;
        spear->x = at.x;
        spear->y = at.y;
        return spear;
    };
    d.density = 0.1f;
    d.continuousCollision = true;
    d.tag = "object";
    d.launch = [](LevelScene& level, eng::DisplayObject* spear) {
        eng::DisplayObject* hero = level.hero();
        if (!hero) return;
        const float miss = float(level.engine->random.range(-kSpearMiss, kSpearMiss));
        spear->body->setLinearVelocity((hero->x - spear->x + miss) * kSpearSpeed, (hero->y - spear->y) * kSpearSpeed);
    };
    // Spears stay where they come to rest, lethal; only one that has got
    // wholly beyond the frame, out of the hero's reach for good, goes.
    d.keepWithin = frameInside(level);
    return d;
}

void bossSpinAndPatrol(LevelScene& level) {
    eng::DisplayObject* king = bossFigure(level);
    if (!king) return;
    spinLoop(level.engine->tweens, king, 359, 3000);
    TweenLeg right, left;
    right.to.x = kPatrolRight;
    left.to.x = kPatrolLeft;
    for (TweenLeg* leg : {&right, &left}) {
        leg->time = kPatrolLegMs;
        if (eng::DisplayObject* hat = bossHat(level)) leg->companions.push_back({hat, {leg->to.x, {}, {}}});
    }
    tweenLoop(*level.engine, TweenLoopDef{king, {right, left}, "", 0});
}

// The end of the game: the level fades out while the hero drifts to the
// middle, then the closing scene takes over. Nothing is counted or saved.
void finalWin(LevelScene& level) {
    eng::Engine& e = *level.engine;
    stopBossFire(level);
    e.tweens.cancelAll();
    level.bloom();
    e.physics.pause();
    pauseMusic();
    if (e.audio) e.audio->play(myVars().winSound);
    eng::TweenProps fade;
    fade.alpha = 0;
    level.endingTween(level.group(), fade, {.time = kFadeMs, .onComplete = [&level] { level.gotoEndGame(); }});
    if (eng::DisplayObject* hero = level.hero()) {
        eng::TweenProps drift{.x = 160, .y = 240, .alpha = 0.1f};
        level.endingTween(hero, drift, {.time = kDriftMs});
        if (hero->body) hero->body->setGravityScale(0);
    }
}

}  // namespace

LevelDef fireLevel80() {
    LevelDef def = bossArena(80, BossLineage::B, 0);
    def.nextMusicIndex.reset();
    def.pathRule = false;
    def.deathClearsGameOn = false;
    def.titleString = "Boss 80: The Drunken King";
    def.backgroundIndex = 8;
    def.overlayImage = "Images/lvlRand/West/g.png";
    def.overlayAlpha = 0.18f;
    def.heroStart = {70, 430};
    def.flowerPosition = eng::Vec2{40, 40};
    def.winTarget = "endGame";

    addTripPoint(
        def, trap(), [](LevelScene& level, const eng::CollisionEvent&) { boulderDrop(level); }, &BuildHooks::belowPath);
    def.onBuild.belowGoal += buildKing;

    def.onStart += [](LevelScene& level) { startBossProjectiles(level, spears(level)); };
    FireballRainDef rain{
        .handle = "spawnTimer2",
        .periodMs = 2000,
        .fallMs = 8000,
        .randomScaleTenths = PeriodRange{5, 16},
    };
    addFireballRain(def, rain);
    def.onStart += bossSpinAndPatrol;
    def.winSequence = finalWin;
    def.onDeath += [](LevelScene& level) {
        stopBossFire(level);
        if (level.engine->audio) level.engine->audio->stop(eng::Audio::kEffectChannel);
    };
    def.leaveCleanup.will.extra += stopBossAttack;
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
