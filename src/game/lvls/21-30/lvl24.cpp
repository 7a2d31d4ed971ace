// Level 24: three hammers on the screen edges stand upright, slam half a
// turn towards the middle with a clang, rest, and swing slowly back; the
// walkway climbs a shaft through all three sweeps.
#include "game/lvls/21-30/industrial.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

struct Hammer {
    const char* mount;
    const char* arm;
    eng::Vec2 mountAt;
    float mountTurn;
    eng::Vec2 pivot;
    // The swing: slam (delay, to) in 100 ms, clang, then back to 0 (delay, time).
    float slamDelay, slamTo;
    const char* clang;
    float returnDelay, returnTime;
    float startAfter;       // ms after the tap (0: at once)
    const char* startTimer; // the game-wide handle of that start
};

constexpr Hammer kHammers[] = {
    {"img", "imgB", {316, 109}, 0, {308, 110}, 900, -180, "snd/FX/clang3.ogg", 800, 6000, 400, "delayTimer1"},
    {"img2", "imgB2", {15, 244}, 180, {22, 244}, 1200, 180, "snd/FX/clang2.ogg", 300, 8000, 0, ""},
    {"img3", "imgB3", {316, 348}, 0, {308, 349}, 1500, -180, "snd/FX/clang1.ogg", 300, 6000, 1000, "delayTimer2"},
};

void swingHammer(LevelScene& level, const Hammer& h) {
    TweenLoopDef loop;
    loop.object = level.object(h.arm);
    TweenLeg slam;
    slam.to.rotation = h.slamTo;
    slam.delay = h.slamDelay;
    slam.time = 100;
    TweenLeg back;
    back.to.rotation = 0.0f;
    back.delay = h.returnDelay;
    back.time = h.returnTime;
    back.onIssue.push_back({LegAction::Kind::PlaySound, level.sound(h.clang)});
    loop.legs = {slam, back};
    loop.startDelay = h.startAfter;
    TweenLoop running = tweenLoop(*level.engine, loop);
    if (*h.startTimer) levelGlobals().timer(h.startTimer) = running.startTimer();
}

}  // namespace

LevelDef industrialLevel24() {
    LevelDef def = industrialPathLevel(24, "Level 24: Hammer and Nails", {45, 414}, {41, 46}, {159, 240});
    def.ownSounds = {"snd/FX/clang1.ogg", "snd/FX/clang2.ogg", "snd/FX/clang3.ogg"};
    def.onBuild.belowGoal += [](LevelScene& level) {
        for (const Hammer& h : kHammers) {
            StaticHazardDef mount{
                .picture = industrialArt("hammerA.png"),
                .position = h.mountAt,
                .rotation = h.mountTurn,
            };
            mount.keepAs = h.mount;
            staticHazard(level, mount);
            StaticHazardDef arm{.picture = industrialArt("hammerB.png"), .position = h.pivot, .anchor = {0.5f, 0.9f}};
            arm.keepAs = h.arm;
            staticHazard(level, arm);
        }
    };
    def.onStart += [](LevelScene& level) {
        for (const Hammer& h : kHammers) swingHammer(level, h);
    };
    def.leaveCleanup.will.timers = {"delayTimer1", "delayTimer2"};
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
