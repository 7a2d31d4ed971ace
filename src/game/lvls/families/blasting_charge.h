// A stick of lit dynamite: a sprite with a sensor circle of radius 60 that
// is harmless until it blasts. Lit, it plays its "boom" run and the wick
// hisses on channel 2; after the fuse (3150 ms: its flight, or a timer) the
// circle turns lethal for 600 ms and the charge is gone.
//
//   Sprite* c = makeBlastingCharge(level, {x, y});            // waiting, unlit
//   throwCharge(level, c, {.x = 92, .y = 212, .rotation = 400});  // flight = fuse
//   lightFuse(level, c);
//
// The level lists kWickSound and kExplosionSound in its ownSounds and adds
// chargeCleanup() to its leave steps.
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

constexpr const char* kDynamiteSheet = "Images/lvlImages/bar/West/dynamiteSprite.png";
constexpr const char* kWickSound = "snd/FX/wick.ogg";
constexpr const char* kExplosionSound = "snd/FX/explosion.mp3";
constexpr const char* kChargeTweenTag = "kill this";
constexpr float kChargeFuseMs = 3150;
constexpr float kChargeBlastMs = 600;
constexpr float kChargeBlastRadius = 60;

// The sheet (144 x 143, 32 frames) and its one sequence "boom".
eng::ImageSheet dynamiteSheet();
eng::Sequence dynamiteBoom();

// The charge on top of the level's group at `position`, "boom" selected but
// not played, its body an inactive sensor tagged "object".
eng::Sprite* makeBlastingCharge(LevelScene& level, eng::Vec2 position, const std::string& keepAs = "");

// The flight that is the fuse: one linear tween over 3150 ms tagged
// "kill this" (absolute targets, or relative ones), whose end is the blast.
void throwCharge(LevelScene& level, eng::Sprite* charge, const eng::TweenProps& to, bool relative = false);
// Or a fuse timer of 3150 ms held in anotherTimer, for a charge that stays put.
void startFuseTimer(LevelScene& level, eng::Sprite* charge);

// Lighting: the sprite plays and the wick loops on channel 2.
void lightFuse(LevelScene& level, eng::Sprite* charge);
// The blast: lethal from now on, the wick gives way to the explosion, and
// anotherTimer removes the charge 600 ms later.
void explodeCharge(LevelScene& level, eng::Sprite* charge);

// What leaving stops: anotherTimer, a charge in flight (no blast), channel 2.
CleanupStep chargeCleanup();

}  // namespace game
