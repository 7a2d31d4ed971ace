// A boss's shooting: a repeating timer (the level's own fireTimer) that
// launches projectiles from the boss figure plus an offset,
// each with a dynamic body; optionally gated by a shooting flag that a
// second timer (delayTimer, every 4000 ms) flips, with a reload sound when
// the shooting stops.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

// A box in content points.
struct ContentBox {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct BossProjectilesDef {
    float periodMs = 500;
    bool gated = false;
    float togglePeriodMs = 4000;
    int count = 1;
    // The look, made at the start point on top of the level's group.
    std::function<eng::DisplayObject*(LevelScene&, eng::Vec2 at)> look;
    eng::Vec2 offset{20, 20};  // from the boss
    eng::Shape shape = eng::shape::OwnRect{};
    float density = 1;
    float gravityScale = 1;
    bool continuousCollision = false;
    std::string tag;  // "" = none: the hero's contact with it is a path contact
    // Launch: velocity k x (hero - projectile) in points per second, or a
    // launch of the level's own (a torque ...).
    float aimFactor = 0;
    std::function<void(LevelScene&, eng::DisplayObject*)> launch;
    std::string sound;  // once per projectile, any free channel
    std::optional<float> removeAfterMs;
    LevelHook onRemoved;  // after each timed removal (a console line ...)
    // Otherwise a projectile stays for the rest of the level. With a keep-in
    // box (the inside of the lethal frame), one found at a later shot lying
    // wholly outside it, where it can never come back, is removed.
    std::optional<ContentBox> keepWithin;
    std::string reloadSound;
};

// What the attack keeps, fresh at each entry of the level.
struct BossAttack {
    eng::TimerId fireTimer = 0;
    bool isShooting = false;
    std::vector<eng::TimerId> removals;
    std::vector<eng::Handle<eng::DisplayObject>> thrown;  // the kept ones (keepWithin)
};

// Starts the attack (the level's onStart): fireTimer, and for a gated boss
// delayTimer with attackToggle.
void startBossProjectiles(LevelScene& level, const BossProjectilesDef& def);
// One step of fireTimer.
void bossProjectileStep(LevelScene& level, const BossProjectilesDef& def);
// Flips the shooting flag; the reload sound when shooting stops.
void attackToggle(LevelScene& level, const BossProjectilesDef& def);
// Cancels fireTimer (the win, the death).
void stopBossFire(LevelScene& level);
// Leaving: fireTimer, delayTimer and every pending removal.
void stopBossAttack(LevelScene& level);

}  // namespace game
