// Level 47: a lonely miner's pickaxe strikes again and again beside the
// way down. It does not kill, but a blow shoves whatever it meets.
#include "game/lvls/41-50/rocks.h"
#include "game/lvls/families/hero_spotlight.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

constexpr const char* kClangSound = "snd/FX/clang1.ogg";

// Solid but untagged: touching it is touching path, and a blow only shoves.
void buildPickaxe(LevelScene& level) {
    StaticHazardDef pick{
        .picture = "Images/lvlImages/bar/Rocks/pickaxe.png",
        .position = {105, 380},
        .anchor = {0.5f, 1},
        .keepAs = "pickaxe",
    };
    staticHazard(level, pick)->myName.clear();
}

// Rest 2000 ms, a 200 ms blow to the left, a clang and a 1000 ms return.
void pickaxeSwing(LevelScene& level) {
    TweenLoopDef swing;
    swing.object = level.object("pickaxe");
    if (!swing.object) return;
    TweenLeg blow{.to = {79, 380, -80}, .time = 200, .delay = 2000};
    TweenLeg back{.to = {108, 375, 0}, .time = 1000};
    back.onIssue.push_back({LegAction::Kind::PlaySound, level.sound(kClangSound)});
    swing.legs = {blow, back};
    tweenLoop(*level.engine, swing);
}

}  // namespace

LevelDef rocksLevel47() {
    LevelDef def = rocksPathLevel(47, "Level 47: The Lonely Worker", {90, 50}, {295, 441});
    def.ownSounds = {kClangSound};
    def.overlayImage = "Images/lvlRand/Cave/c.png";
    def.overlayAlpha = 0.8f;
    def.onBuild.belowGoal += [](LevelScene& level) {
        caveRocks(level, {{"imga", 'a', {158, 28}, 90},
                          {"imgb", 'b', {219, 274}},
                          {"imgc", 'c', {-22, 411}},
                          {"imgf", 'f', {345, 316}},
                          {"imgf2", 'f', {198, 454}},
                          {"imgg", 'g', {336, 189}},
                          {"imgh", 'h', {-13, 88}},
                          {"imgl", 'l', {78, 166}}});
        buildPickaxe(level);
    };
    def.onStart += pickaxeSwing;  // after the world's spotlight
    return def;
}

}  // namespace game
