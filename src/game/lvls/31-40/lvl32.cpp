// Level 32: a propeller cup works as a lift: it turns over, sinks to the
// flower, turns again and climbs back. The hero rides inside on its small
// cross floor, clear of the hull.
#include "game/lvls/31-40/air.h"
#include "game/lvls/families/extra_path_piece.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/propeller_cup.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

// Turn half over at each end of the shaft; the floor waits out the turns.
void liftLoop(LevelScene& level) {
    constexpr float kTurnMs = 4000, kRunMs = 7000;
    auto run = [](float y) {
        TweenLeg leg;
        leg.to.y = y;
        leg.time = kRunMs;
        return leg;
    };
    TweenLeg turn;
    turn.to.rotation = 180.0f;
    turn.relative = true;
    turn.time = kTurnMs;
    TweenLeg wait;
    wait.time = kTurnMs;
    tweenLoop(*level.engine, TweenLoopDef{level.object("cup"), {turn, run(280), turn, run(93)}, "", 0});
    tweenLoop(*level.engine, TweenLoopDef{level.object("crossFloor"), {wait, run(280), wait, run(93)}, "", 0});
}

}  // namespace

LevelDef airLevel32() {
    LevelDef def = airPathLevel(32, "Level 32: Flying Machines", 'b', {160, 130}, {157, 330});
    // The shaft is only drawn: the floor and the platform are the path.
    def.pathPieces.front().position = eng::Vec2{160, 215};
    def.pathPieces.front().body = PathBody::None;
    def.onBuild.belowPath += [](LevelScene& level) {
        propellerCup(level, CupForm::Lift);
        cupFloor(level, CupForm::Lift);
        ExtraPathPieceDef platform{
            .picture = airArt("dottedPlatform.png"),
            .traceFrom = airArt("dottedPlatform.png"),
            .position = {160, 385},
        };
        platform.keepAs = "platform";
        extraPathPiece(level, platform);
    };
    def.onStart += liftLoop;
    return def;
}

}  // namespace game
