// Rock levers: a lever on its base (the lever family) whose throw moves a
// lethal cave obstacle out of the way: either a rock dropped out of the
// cave for good, or a barrier slid aside that slides back ten seconds
// after each throw.
#pragma once

#include <string>

#include "game/lvls/families/lever_switch.h"

namespace game {

// The cave lever: solid on a solid base that counts as path.
LeverSwitchDef caveLever(eng::Vec2 foot, float restAngle, eng::Vec2 baseOffset = {}, float baseRotation = 0);

// Drop the rock kept as `rock` to y 700 and throw the lever to `thrownAngle`
// (both over 2000 ms), with the switch sound. Later runs only restart the
// same moves towards the same ends.
void dropRock(LevelScene& level, const std::string& rock, float thrownAngle);

struct TimedBarrierDef {
    std::string barrier;  // the name the level keeps it under
    eng::Vec2 closed{}, open{};
    float restAngle = 0, thrownAngle = 0;  // the lever's
};

// Open the barrier and throw the lever (2000 ms); at the end of that throw
// the switch sounds and both go back over 2000 ms after 10000 ms. Every
// run makes its own throw and its own return.
void openBarrier(LevelScene& level, const TimedBarrierDef& def);

}  // namespace game
