// Level 28: from a pad in the lower left corner the hero rides a long clock
// hand that turns slowly about the screen centre, sliding in and out along
// it past six gears that never stop turning, to the flower on the left edge.
#include <string>

#include "game/lvls/21-30/industrial.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rotating_path_piece.h"
#include "game/lvls/families/start_pad.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

namespace {

struct Gear {
    const char* name;
    eng::Vec2 at;
    float turn;  // degrees per step (each step 1000 ms; the hub's 25000 ms)
};

// In the order of one step; the hub turns with the hand, and the last
// gear's turn runs the next step.
constexpr Gear kGears[] = {
    {"gear", {220, 286}, 200}, {"gear2", {202, 409}, -70}, {"gear3", {97, 206}, 99},
    {"gear4", {168, 53}, -10}, {"gear6", {160, 240}, -359}, {"gear5", {273, 164}, 70},
};

constexpr float kHandTurn = -359, kHandPeriod = 25000;

void clockTick(LevelScene& level) {
    for (const Gear& g : kGears) {
        eng::TweenOpts o{.time = g.turn == kHandTurn ? kHandPeriod : 1000, .delta = true};
        if (std::string(g.name) == "gear5") o.onComplete = level.guarded([&level] { clockTick(level); });
        eng::TweenProps p;
        p.rotation = g.turn;
        level.engine->tweens.to(level.object(g.name), p, std::move(o));
    }
}

}  // namespace

LevelDef industrialLevel28() {
    LevelDef def = industrialPathLevel(28, "Level 28: Clockwork", {50, 427}, {23, 259}, {50, 427});
    def.pathPieces = {startPad(def.heroStart)};
    def.onBuild.belowGoal += [](LevelScene& level) {
        RotatingPathPieceDef hand{
            .picture = industrialArt("lrgLine.png"),
            .pivot = {level.layout().centerX, level.layout().centerY},
            .rotation = -80,
            .keepAs = "displayImg",
        };
        rotatingPathPiece(level, hand);
        // Built gear to gear6: the hub goes last, over the hand.
        for (const char* name : {"gear", "gear2", "gear3", "gear4", "gear5", "gear6"}) {
            for (const Gear& g : kGears) {
                if (std::string(g.name) != name) continue;
                staticHazard(level, {.picture = industrialArt("smlGear.png"), .position = g.at, .keepAs = g.name});
            }
        }
    };
    def.onStart += [](LevelScene& level) {
        startPieceSpin(level, level.object("displayImg"), kHandTurn, kHandPeriod);
        clockTick(level);
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
