// The boss level's form of the core: a lethal frame just beyond the screen
// edges in place of the path, the evil twin wearing its world's hat, the
// chase, the hat that follows, and the music hand-over (the core switches
// to the boss track while the level is built and shown; the win sets the
// next world's track).
#pragma once

#include <string>
#include <vector>

#include "game/lvls/core/level_def.h"

namespace game {

// The two sets of core variants the boss levels take.
enum class BossLineage {
    A,  // core HUD exit replaced by BossCleanup, whole-handler swipe guard, no path rule
    B,  // the core's HUD exit and swipe guard, the path rule on, the hero spin tagged
};

// A LevelDef with the boss settings: the frame as the only path piece (its
// picture lvlImage[n] at alpha 0.3, tag "object"), the music hand-over and
// the lineage's variants. `frame` empty = the standard chain.
LevelDef bossArena(int levelNumber, BossLineage lineage, int nextMusicIndex,
                   std::vector<eng::Vec2> frame = {});

// The visible screen's corners where a boss level puts its flower and its
// boss: the screen's own, but never so far out that the lethal frame (50
// beyond the sides, 100 beyond the top) would crowd or cut them off on a
// very tall or wide screen.
struct ArenaCorners {
    float left, top, right;
};
ArenaCorners arenaCorners(const eng::ScreenMetrics& s);

enum class BossBody { DynamicTraced, StaticTraced, DynamicCircle, StaticCircle };

struct BossFigureDef {
    std::string picture = "Images/evilWobi.png";
    Size2 size{55, 55};
    BossBody body = BossBody::DynamicTraced;
    std::string traceFrom;  // traced: "" = its own picture
    float radius = 0;       // circle bodies
    float gravityScale = 1;
    std::string tag = "object";
    eng::Vec2 start{};
    std::string hatPicture;  // "" = no hat
    Size2 hatSize{};
    eng::Vec2 hatOffset{};  // from the figure, at build
};

// The figure and its hat right above it, built at the current place of the
// drawing order and kept under these names.
inline constexpr const char* kBossFigure = "spikeBall";
inline constexpr const char* kBossHat = "bossHat";
void evilTwinBoss(LevelScene& level, const BossFigureDef& def);

// The boss level's figure and hat (null once removed).
eng::DisplayObject* bossFigure(const LevelScene& level);
eng::DisplayObject* bossHat(const LevelScene& level);

struct BossChaseDef {
    float msPer50Points = 2500;  // F: the time the boss takes for 50 points
    eng::Vec2 hatOffset{};       // where the hat goes each tick
    LevelHook eachTick;          // anything else the boss carries along
};

// One chase tick now, and every 100 ms after while play is on: the boss
// turns a quarter and heads for where the hero is, its hat after it; once
// play is over the running legs (tag "Spike") stop and the chase ends.
void bossChase(LevelScene& level, const BossChaseDef& def);

// The figure's own collision listener: striking a lethal body (the frame, a
// barrier) stops the chase leg it is on.
void onBossCollision(LevelScene& level, const eng::CollisionEvent& event);

// The hat re-placed at the figure plus `offset` by a 10 ms tween, again and
// again until the level's tweens are cancelled (xOnly: only its x moves).
void hatChain(LevelScene& level, eng::Vec2 offset, bool xOnly = false);

}  // namespace game
