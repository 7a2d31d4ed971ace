// Level 59: a halberd dances over the wood in a fixed nine-step routine,
// whirling and swooshing, leaving by the left edge and coming back; the
// trail goes the long way round beneath it.
#include "game/lvls/51-60/woods.h"
#include "game/lvls/families/effect_loop.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

constexpr const char* kSwoosh1 = "snd/FX/swoosh1.ogg";
constexpr const char* kSwoosh2 = "snd/FX/swoosh2.ogg";
constexpr const char* kSwoosh3 = "snd/FX/swoosh3.ogg";

void buildHalberd(LevelScene& level) {
    StaticHazardDef halberd;
    halberd.picture = woodsArt("halberd.png");
    halberd.position = {278, 213};
    halberd.keepAs = "displayImg";
    staticHazard(level, halberd);
}

TweenLeg leg(LegTarget x, LegTarget y, LegTarget rotation, float ms, std::vector<LegAction> onIssue = {}) {
    TweenLeg l{.to = {x, y, rotation}, .time = ms, .onIssue = std::move(onIssue)};
    return l;
}

void halberdDance(LevelScene& level) {
    eng::DisplayObject* halberd = level.object("displayImg");
    if (!halberd) return;
    const LegAction stop{LegAction::Kind::StopEffects, 0};
    auto once = [&level](const char* s) { return LegAction{LegAction::Kind::PlaySound, level.sound(s)}; };
    auto loop = [&level](const char* s) { return LegAction{LegAction::Kind::LoopEffect, level.sound(s)}; };
    const LegTarget keep;
    std::vector<TweenLeg> route = {
        leg(200, 120, -60, 2000, {stop}),
        leg(140, keep, 60, 400, {once(kSwoosh2)}),
        leg(200, keep, 0, 1500),
        leg(220, 300, keep, 800, {once(kSwoosh1)}),
        leg(300, 150, 40, 4200),
        leg(140, 300, -60, 300, {once(kSwoosh1)}),
        leg(200, 260, 0, 900),
        leg(80, 180, -4000, 6500, {loop(kSwoosh2)}),
        leg(-30, LegTarget::randomIn(1, 320), 90, 1000, {stop, loop(kSwoosh3)}),
    };
    tweenLoop(*level.engine, TweenLoopDef{halberd, std::move(route), "", 0});
}

}  // namespace

LevelDef woodsLevel59() {
    LevelDef def = woodsPathLevel(59, "Level 59: Guardian at the Gate", "d", 0.08f, {39, 78}, {265, 95}, {160, 240});
    def.ownSounds = {kSwoosh1, kSwoosh2, kSwoosh3};
    def.onBuild.aboveHero += buildHalberd;
    def.onStart += halberdDance;
    // Everything freezes at a death, the hero's spin too; the core's fall
    // starts after this.
    def.onDeath += [](LevelScene& level) {
        stopEffects(level);
        level.engine->tweens.cancelAll();
    };
    def.leaveCleanup.will.allTweens = true;
    def.leaveCleanup.will.stopEffects = true;
    return def;
}

}  // namespace game
