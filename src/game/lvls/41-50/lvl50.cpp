// Boss 50, the Mole: in the dark cave the twin in a miner's helmet walks a
// fixed way round the rocks and at last heads for where the hero stands.
// Only its helmet is seen outside the lit patch.
#include <array>

#include "game/lvls/41-50/rocks.h"
#include "game/lvls/core/boss_arena.h"
#include "game/lvls/families/hero_spotlight.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

constexpr const char* kMoleHat = "Images/lvlImages/bar/Rocks/hat.png";
constexpr eng::Vec2 kMoleStart{215, 58};

struct MoleLeg {
    eng::Vec2 to;
    float ms;
};

// The last leg aims at the hero, read when it starts.
constexpr std::array<MoleLeg, 9> kMoleRoute{{{{227, 163}, 5000},
                                              {{116, 200}, 5000},
                                              {{194, 179}, 6000},
                                              {{263, 217}, 7000},
                                              {{260, 337}, 4000},
                                              {{181, 372}, 2000},
                                              {{106, 336}, 8000},
                                              {{92, 205}, 6000},
                                              {{224, 130}, 2200}}};
constexpr float kLastLegMs = 10000;

void moleLeg(LevelScene& level, size_t k) {
    eng::DisplayObject* mole = bossFigure(level);
    eng::DisplayObject* hero = level.hero();
    if (!mole || !hero) return;
    eng::TweenProps p;
    if (k < kMoleRoute.size()) {
        p.x = kMoleRoute[k].to.x;
        p.y = kMoleRoute[k].to.y;
        level.engine->tweens.to(mole, p,
                                {.time = kMoleRoute[k].ms,
                                 .onComplete = level.guarded([&level, k] { moleLeg(level, k + 1); })});
        return;
    }
    // Then it stays where it ends, for good.
    p.x = hero->x;
    p.y = hero->y;
    level.engine->tweens.to(mole, p, {.time = kLastLegMs});
}

// The helmet floats above the darkness, so the player sees where the Mole is.
void makeHat(LevelScene& level) {
    eng::DisplayObject* mole = bossFigure(level);
    eng::Image* hat = level.engine->display.newImage(&level.engine->display.floating(), kMoleHat, 76, 60);
    hat->x = mole ? mole->x : kMoleStart.x;
    hat->y = (mole ? mole->y : kMoleStart.y) - 25;
    level.keep(kBossHat, hat);
}

}  // namespace

LevelDef rocksLevel50() {
    LevelDef def = bossArena(50, BossLineage::A, 6);
    def.titleString = "Boss 50: The Mole";
    def.titleTextGrey = 0.9f;
    def.hudExitKind = HudExitKind::LeaveAndRemove;
    def.swipeGuard = SwipeGuard::BeganOnly;
    def.deathClearsGameOn = false;
    def.floatingHud = true;
    def.backgroundIndex = 5;
    def.backgroundOversize = 30;
    def.dimCopyOversize = 30;
    def.overlayImage = OverlayChoice::randomEntry();
    def.overlayAlpha = 0.18f;
    def.heroStart = {236, 448};
    def.flowerPosition = eng::Vec2{39, 31};
    def.onBuild.belowGoal += [](LevelScene& level) {
        caveRocks(level, {{"imga", 'a', {133, 122}},
                          {"imga2", 'a', {24, 321}},
                          {"imga3", 'a', {39, 447}},
                          {"imga4", 'a', {320, 404}},
                          {"imgb", 'b', {183, 265}},
                          {"imgc", 'c', {-18, 143}},
                          {"imgd", 'd', {140, 427}},
                          {"imgi", 'i', {301, 135}}});
        evilTwinBoss(level, {.body = BossBody::StaticCircle, .radius = 30, .start = kMoleStart});
    };
    def.onBuild.aboveHero += heroSpotlight;
    def.onShowWill += makeHat;
    def.onStart += [](LevelScene& level) {
        moleLeg(level, 0);
        hatChain(level, {0, -20});
        spotlightFollower(level);
    };
    def.leaveCleanup.will.allTweens = true;
    def.leaveCleanup.will.removeObjects = {kBossFigure, kBossHat};
    return def;
}

}  // namespace game
