// Level 38: the orbiting cup of level 34, with a spiked ball in its way on
// the left. The lever down at the lower right drops the ball; the hero rides
// past the lever, throws it and rides on round to the flower.
#include "game/lvls/31-40/air.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/propeller_cup.h"
#include "game/lvls/families/switch_drop.h"

namespace game {

namespace {

SwitchDropDef ballLever() {
    SwitchDropDef d;
    d.lever.foot = {300, 411};
    d.lever.restAngle = -50;
    d.lever.sensor = true;
    d.lever.baseBody = true;
    d.prop = spikeBall({40, 222}, 40, "img");
    return d;
}

}  // namespace

LevelDef airLevel38() {
    LevelDef def = airPathLevel(38, "Level 38: Round and Round We Go", 'c', {160, 50}, {50, 100});
    def.pathPieces.front().position = eng::Vec2{255, 400};
    def.onBuild.belowPath += [](LevelScene& level) {
        propellerCup(level, CupForm::Orbit);
        switchDropProps(level, ballLever());
        startCross(level, level.def().heroStart);
        cupFloor(level, CupForm::Orbit);
    };
    def.contactBranches = {switchDropBranch(ballLever())};
    def.onStart += startOrbit;
    return def;
}

}  // namespace game
