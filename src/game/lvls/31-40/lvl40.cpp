// Boss 40, the Aviator: the twin in a flying cap loops round the screen on a
// fixed six-leg circuit while two spiked flyers cross it, one on a zigzag,
// one shuttling between two rows to a new place on each crossing. The hero
// climbs from the bottom to the flower in the top-left corner.
#include "game/lvls/31-40/air.h"
#include "game/lvls/core/boss_arena.h"
#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/spike_flyer.h"

namespace game {

namespace {

constexpr eng::Vec2 kBossStart{81, 121};

// The circuit closes on the boss's start: 9 s round.
const std::vector<FlyerLeg>& bossCircuit() {
    static const std::vector<FlyerLeg> legs = {{{164, 66}, 1000},  {{272, 88}, 1000},  {{48, 404}, 2500},
                                               {{159, 455}, 1000}, {{293, 342}, 1000}, {{81, 121}, 2500}};
    return legs;
}

}  // namespace

LevelDef airLevel40() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = bossArena(40, BossLineage::A, 5);
    def.titleString = "Boss 40: The Aviator";
    def.backgroundOversize = 30;
    def.dimCopyOversize = 30.0f;
    def.heroStart = {s.centerX, 430};
    const ArenaCorners c = arenaCorners(s);
    def.flowerPosition = eng::Vec2{c.left + 50, c.top + 30};

    // Between the flower and the hero: the flyers under the boss and its hat.
    def.onBuild.betweenGoalAndHero += [](LevelScene& level) {
        spikeFlyer(level, {36, 95}, "flyer1");
        spikeFlyer(level, {156, 73}, "flyer2");
        BossFigureDef boss{
            .body = BossBody::StaticCircle,
            .radius = 30,
            .start = kBossStart,
            .hatPicture = airArt("hat.png"),
            .hatSize = {68, 52},
            .hatOffset = {0, -25},
        };
        evilTwinBoss(level, boss);
    };
    def.onStart += [](LevelScene& level) {
        flyerLoop(level, level.object("flyer1"),
                  {{{294, 191}, 3000}, {{41, 311}, 3000}, {{289, 441}, 4000}, {{36, 95}, 2500}});
        // A new x on each crossing, drawn as the leg begins.
        FlyerLeg down{{0, 419}, 3500}, up{{0, 73}, 3000};
        down.randomXLo = up.randomXLo = 55;
        down.randomXHi = up.randomXHi = 300;
        flyerLoop(level, level.object("flyer2"), {down, up});
        flyerLoop(level, level.object("spikeBall"), bossCircuit());
        hatChain(level, {0, -20});
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
