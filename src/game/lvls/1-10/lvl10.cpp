// Level 10, the Sand King: a chasing twin in a lethal frame, a barrier across
// the middle with one gap at the right, and the flower in the top-left corner.
#include "game/lvls/1-10/desert.h"
#include "game/lvls/core/boss_arena.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

LevelDef desertLevel10() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = bossArena(10, BossLineage::A, 2);
    def.titleString = "Boss 10: Sand King";
    def.titleImageIndex = 1;
    def.titleImageSize = {380, 520};
    def.dimCopyOversize = 30.0f;
    def.overlayImage = "Images/lvlRand/Desert/d.png";
    def.heroStart = {s.centerX, 430};
    const ArenaCorners c = arenaCorners(s);
    // The flower sits inside the arena corner, 50 in from the left and 30 down from the top.
    def.flowerPosition = eng::Vec2{c.left + 50, c.top + 30};
    def.extraCollisionListeners = {{kBossFigure, onBossCollision}};

    def.onBuild.belowGoal += [](LevelScene& level) {
        const eng::ScreenMetrics& l = level.layout();
        StaticHazardDef barrier;
        barrier.picture = "Images/lvlImages/bar/Desert/barrier.png";
        barrier.size = Size2{320, 10};
        // Shifting the 320-wide bar 80 left of centre makes the gap: with centerX at 160 it spans
        // -80 to 240, leaving 80 free up to the right edge at 320.
        barrier.position = {l.centerX - 80, l.centerY};
        barrier.keepAs = "barrierImg";
        staticHazard(level, barrier);
    };
    def.onBuild.betweenGoalAndHero += [](LevelScene& level) {
        const ArenaCorners c = arenaCorners(level.layout());
        // The twin starts 50 in from the top-right corner, on the flower's side of the barrier,
        // while the hero starts below it at y 430.
        BossFigureDef boss{
            .body = BossBody::DynamicTraced,
            .traceFrom = "Images/lvlImages/bar/Air/spikeBall2.png",
            .start = {c.right - 50, c.top + 50},
            .hatPicture = "Images/lvlImages/bar/Desert/hat.png",
            .hatSize = {79, 42},
            .hatOffset = {0, -25},
        };
        evilTwinBoss(level, boss);
    };
    def.onStart += [](LevelScene& level) {
        // The hat offset repeats the one in the figure's definition above; change both together so
        // the hat keeps its place once the chase starts.
        bossChase(level, {.msPer50Points = 2500, .hatOffset = {0, -25}});
    };
    return def;
}

}  // namespace game
