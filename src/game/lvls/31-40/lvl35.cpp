// Level 35: a fan pivoted at the left edge sweeps its stream up and down
// the sky, blowing the hero to the right, while a carrier lifts the dotted
// platform the hero starts on up the right side and back, in step with it.
#include "game/lvls/31-40/air.h"
#include "game/lvls/families/carrier_platform.h"
#include "game/lvls/families/extra_path_piece.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

constexpr float kLegMs = 14000;
const char* const kBlowTimer = "blowTimer";

struct FanState {
    bool fanOn = false;  // the hero is inside the stream
};

// One push to the right, a fifth of a swipe's, then the next in 30 ms while
// the hero stays inside. A tick that finds the hero outside ends the chain.
// Each tick first drops the one still pending, so re-entering the stream
// before it fires keeps a single chain.
void blowTick(LevelScene& level) {
    levelGlobals().cancelTimer(level.engine->timers, kBlowTimer);
    if (!level.local<FanState>().fanOn) return;
    level.engine->console.print("fan running");
    if (eng::DisplayObject* h = level.hero(); h && h->body) {
        constexpr float referenceStep = 1.0f / 30;
        h->body->applyLinearImpulse(2 * referenceStep, 0);
    }
    levelGlobals().timer(kBlowTimer) =
        level.engine->timers.after(30, level.guarded([&level] { blowTick(level); }));
}

void onFanCollision(LevelScene& level, const eng::CollisionEvent& ev) {
    level.local<FanState>().fanOn = ev.touching;
    level.engine->console.print(ev.touching ? "fan on" : "fan off");
    blowTick(level);
}

// The stream stops blowing: no flag, no listener (removing it twice is harmless).
void fanOff(LevelScene& level) {
    level.local<FanState>().fanOn = false;
    if (eng::DisplayObject* fan = level.object("fan"); fan && fan->body) fan->body->onCollision = nullptr;
}

void buildFan(LevelScene& level) {
    StaticHazardDef fan;
    fan.sheet = eng::ImageSheet{airArt("fan.png"), 310, 56, 2};
    fan.sequences = {eng::Sequence{"fly", 1, 2, 100, 0}};
    fan.playSprite = true;
    fan.position = {10, level.layout().centerY};
    fan.anchor = {0, 0.5f};
    fan.rotation = -40;
    fan.shape = HazardShape::Box;
    fan.sensor = true;
    fan.keepAs = "fan";
    staticHazard(level, fan)->myName = "fan";
}

void fanSweep(LevelScene& level) {
    auto leg = [](float to) {
        TweenLeg l;
        l.to.rotation = to;
        l.time = kLegMs;
        l.easing = eng::Ease::InOutSine;
        return l;
    };
    tweenLoop(*level.engine, TweenLoopDef{level.object("fan"), {leg(40), leg(-40)}, "killThis", 0});
}

void fanShuttle(LevelScene& level) {
    carrierRoute(level, {level.object("carrier"), level.object("levelImage3")},
                 {{{257, 120}, kLegMs}, {{257, 439}, kLegMs}}, eng::Ease::InOutSine, "killThis");
}

}  // namespace

LevelDef airLevel35() {
    LevelDef def = airPathLevel(35, "Level 35: I'm Such a Fan", 'e', {257, 380}, {111, 38});
    def.pathPieces.front().position = eng::Vec2{160, 140};
    // A death ends the play at once: the stream stops with it.
    def.deathClearsGameOn = true;
    def.onBuild.belowGoal += [](LevelScene& level) {
        buildFan(level);
        carrierPlatform(level, {257, 439}, "prop", "carrier");
        ExtraPathPieceDef platform{
            .picture = airArt("dottedPlatform.png"),
            .traceFrom = airArt("dottedPlatformUL.png"),
            .position = {257, 439 - kRiderLift},
            .keepAs = "levelImage3",
        };
        extraPathPiece(level, platform);
    };
    def.extraCollisionListeners = {{"fan", onFanCollision}};
    // Inside the stream is neither lethal nor path.
    ContactBranch stream{
        .tag = "fan",
        .place = BranchPlace::AfterObjectKills,
        .action = [](LevelScene&, const eng::CollisionEvent&) {},
    };
    def.contactBranches = {stream};
    def.onStart += [](LevelScene& level) {
        fanSweep(level);
        fanShuttle(level);
    };
    def.onDeath += fanOff;
    def.leaveCleanup.will.timers = {kBlowTimer};
    def.leaveCleanup.will.extra += fanOff;
    return def;
}

}  // namespace game
