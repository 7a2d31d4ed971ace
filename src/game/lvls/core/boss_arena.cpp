/*
 * Makes the common record of a boss level and drives the boss figure and its hat. evilTwinBoss
 * keeps both under fixed scene names, and the chase and the hat chain look them up afresh at every
 * step, then schedule their own next step. The figure must therefore be built before either is
 * started, because a step that finds no boss schedules nothing more.
 */
#include "game/lvls/core/boss_arena.h"

#include <algorithm>

#include "game/lvls/core/distance.h"
#include "game/lvls/core/level_scene.h"
#include "game/myvars.h"

namespace game {

namespace {

constexpr const char* kChaseTag = "Spike";
constexpr float kChaseTickMs = 100, kHatFollowMs = 100, kHatChainMs = 10;
constexpr float kChaseTurn = 90;

void chaseTick(LevelScene& level, const BossChaseDef& def) {
    eng::Engine& e = *level.engine;
    eng::DisplayObject* boss = bossFigure(level);
    eng::DisplayObject* hero = level.hero();
    // Returning here also skips the timer below, so the chase is over until bossChase is called
    // again.
    if (!myVars().gameOn || !boss || !hero) {
        e.tweens.cancelTag(kChaseTag);
        return;
    }
    float d = distanceBetween(*hero, *boss);
    // Time grows with distance, which keeps the speed even: with msPer50Points at 400, a gap of
    // 150 points takes 3 * 400 = 1200 ms.
    float t = d / 50 * def.msPer50Points;

    eng::TweenProps turn;
    turn.rotation = kChaseTurn;
    e.tweens.to(boss, turn, {.delta = true});

    eng::TweenProps leg{.x = hero->x, .y = hero->y};
    e.tweens.to(boss, leg, {.time = t, .tag = kChaseTag});

    if (eng::DisplayObject* hat = bossHat(level)) {
        eng::TweenProps follow{.x = boss->x + def.hatOffset.x, .y = boss->y + def.hatOffset.y};
        e.tweens.to(hat, follow, {.time = kHatFollowMs});
    }
    if (def.eachTick) def.eachTick(level);

    // The timer belongs to the level's scene and goes with it.
    e.timers.after(kChaseTickMs, level.guarded([&level, def] { chaseTick(level, def); }));
}

// Each 10 ms tween starts the next on completion, so the chain runs until its tween is cancelled
// or the boss or hat is gone. With xOnly the hat keeps its own height.
void hatStep(LevelScene& level, eng::Vec2 offset, bool xOnly) {
    eng::DisplayObject* boss = bossFigure(level);
    eng::DisplayObject* hat = bossHat(level);
    if (!boss || !hat) return;
    eng::TweenProps p;
    p.x = boss->x + offset.x;
    if (!xOnly) p.y = boss->y + offset.y;
    level.engine->tweens.to(hat, p,
                            {.time = kHatChainMs,
                             .onComplete = level.guarded([&level, offset, xOnly] { hatStep(level, offset, xOnly); })});
}

}  // namespace

LevelDef bossArena(int levelNumber, BossLineage lineage, int nextMusicIndex, std::vector<eng::Vec2> frame) {
    LevelDef def{
        .levelNumber = levelNumber,
        .backgroundIndex = worldOf(levelNumber),
        .isBoss = true,
        .nextMusicIndex = nextMusicIndex,
    };

    PathPiece piece{.body = PathBody::Frame, .frameVertices = std::move(frame)};
    def.pathPieces = {piece};

    if (lineage == BossLineage::A) {
        def.pathRule = false;
        def.hudExitKind = HudExitKind::BossCleanup;
        def.swipeGuard = SwipeGuard::WholeHandler;
    } else {
        def.pathRule = true;
        def.heroSpinTag = "killme";
    }
    return def;
}

eng::DisplayObject* bossFigure(const LevelScene& level) { return level.object(kBossFigure); }
eng::DisplayObject* bossHat(const LevelScene& level) { return level.object(kBossHat); }

// Caps how far the corners follow a large screen: an originX of -45 becomes -20 and a viewRight of
// 380 becomes 340, while values inside the limits pass unchanged.
ArenaCorners arenaCorners(const eng::ScreenMetrics& s) {
    return {std::max(s.originX, -20.0f), std::max(s.originY, -70.0f), std::min(s.viewRight, 340.0f)};
}

void evilTwinBoss(LevelScene& level, const BossFigureDef& def) {
    eng::Engine& e = *level.engine;
    eng::Image* boss = e.display.newImage(level.group(), def.picture, def.size.width, def.size.height);
    boss->x = def.start.x;
    boss->y = def.start.y;

    eng::BodyDef bd;
    bool traced = def.body == BossBody::DynamicTraced || def.body == BossBody::StaticTraced;
    bool dynamic = def.body == BossBody::DynamicTraced || def.body == BossBody::DynamicCircle;
    bd.type = dynamic ? eng::BodyType::Dynamic : eng::BodyType::Static;
    if (traced) {
        // With no separate outline source, the body is traced from the picture shown.
        std::string source = def.traceFrom.empty() ? def.picture : def.traceFrom;
        level.requireOutline(source, 2, "boss");
        bd.shape = eng::shape::Outline{source, 2};
    } else {
        bd.shape = eng::shape::Circle{def.radius};
    }
    e.physics.addBody(boss, bd);
    if (boss->body && dynamic && def.gravityScale != 1) boss->body->setGravityScale(def.gravityScale);
    boss->myName = def.tag;
    level.keep(kBossFigure, boss);
    level.keep(kBossHat, nullptr);  // a boss without a hat is no slip

    if (def.hatPicture.empty()) return;
    eng::Image* hat = e.display.newImage(level.group(), def.hatPicture, def.hatSize.width, def.hatSize.height);
    hat->x = boss->x + def.hatOffset.x;
    hat->y = boss->y + def.hatOffset.y;
    level.keep(kBossHat, hat);
}

void bossChase(LevelScene& level, const BossChaseDef& def) { chaseTick(level, def); }

void onBossCollision(LevelScene& level, const eng::CollisionEvent& event) {
    // Only the current leg is cancelled; the tick timer lives on, so the next tick, at most 100 ms
    // later, aims at the hero again.
    if (event.other && event.other->myName == "object") level.engine->tweens.cancelTag(kChaseTag);
}

void hatChain(LevelScene& level, eng::Vec2 offset, bool xOnly) { hatStep(level, offset, xOnly); }

}  // namespace game
