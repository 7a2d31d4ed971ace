// Boss 60, the Red Knight: the twin in a knight's helm chases the hero round
// the lethal frame with a sword swinging at its side; the flower waits in
// the top-left corner.
#include "game/lvls/51-60/woods.h"
#include "game/lvls/core/boss_arena.h"
#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

// Both offsets are added to the boss's position. The sword is built 20 left of it and carried 30
// left, so the first carry moves it 10 further out even if the boss has not moved.
constexpr eng::Vec2 kSwordAtBuild{-20, 0};  // from the boss
constexpr eng::Vec2 kSwordInChase{-30, 0};
constexpr float kTickMs = 100;

void buildKnight(LevelScene& level) {
    const ArenaCorners c = arenaCorners(level.layout());
    BossFigureDef boss{
        .body = BossBody::DynamicCircle,
        .radius = 20,
        .tag = "",
        .start = {c.right - 50, c.top + 50},
        .hatPicture = woodsArt("hat.png"),
        .hatSize = {70, 74},
        .hatOffset = {0, -10},
    };
    evilTwinBoss(level, boss);

    StaticHazardDef sword;
    sword.picture = woodsArt("sword.png");
    sword.position = {boss.start.x + kSwordAtBuild.x, boss.start.y + kSwordAtBuild.y};
    // The pivot is the middle of the picture's top edge, so the swing turns the sword about that
    // end and not its centre.
    sword.anchor = {0.5f, 0};
    // The first swing covers only 20 degrees, from 160 to 180; after that the legs run between 180
    // and 120.
    sword.rotation = 160;
    sword.keepAs = "sword";
    staticHazard(level, sword);
}

// The sword keeps to the knight's side as it goes.
void carrySword(LevelScene& level) {
    eng::DisplayObject* boss = bossFigure(level);
    eng::DisplayObject* sword = level.object("sword");
    if (!boss || !sword) return;
    // Only x and y are set, leaving rotation to the swing that runs on the same object. With the
    // boss at (200, 100) the sword heads for (170, 100), the boss's place as this tick began.
    eng::TweenProps to{.x = boss->x + kSwordInChase.x, .y = boss->y + kSwordInChase.y};
    level.engine->tweens.to(sword, to, {.time = kTickMs});
}

void swordSwing(LevelScene& level) {
    eng::DisplayObject* sword = level.object("sword");
    if (!sword) return;
    auto swing = [](float to) {
        TweenLeg l;
        // The x and y targets stay at their defaults, so the swing does not compete with
        // carrySword for the position.
        l.to.rotation = to;
        l.time = 1000;
        return l;
    };
    tweenLoop(*level.engine, TweenLoopDef{sword, {swing(180), swing(120)}, "", 0});
}

}  // namespace

LevelDef woodsLevel60() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = bossArena(60, BossLineage::A, 7);
    def.titleString = "Boss 60: The Red Knight";
    def.backgroundIndex = 6;
    def.overlayImage = "Images/lvlRand/Desert/a.png";
    def.overlayAlpha = 0.18f;
    def.heroStart = {s.centerX, 430};
    const ArenaCorners c = arenaCorners(s);
    // Near the top-left corner, across the arena from the knight's start at the top right.
    def.flowerPosition = eng::Vec2{c.left + 50, c.top + 30};
    def.onBuild.betweenGoalAndHero += buildKnight;
    def.onStart += [](LevelScene& level) {
        BossChaseDef chase{.msPer50Points = 1000, .hatOffset = {0, -15}, .eachTick = carrySword};
        bossChase(level, chase);
        // The swing is started once here, while the carry is renewed by the chase through
        // eachTick.
        swordSwing(level);
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
