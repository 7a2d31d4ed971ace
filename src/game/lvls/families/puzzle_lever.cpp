/*
 * Keeps a pressed flag for each lever number in the level's local store, apart from the lever
 * object that shows it. puzzleLever builds both as released, and setPuzzleLever changes both, the
 * flag first.
 */
#include "game/lvls/families/puzzle_lever.h"

#include <map>

#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/lever_switch.h"

namespace game {

namespace {

struct PressedLevers {
    std::map<int, bool> pressed;  // switchPress by lever number
};

}  // namespace

std::string puzzleLeverName(int number) { return "switch" + std::to_string(number); }

void puzzleLever(LevelScene& level, const PuzzleLeverDef& def) {
    // The base is given as a position but passed on as an offset from the foot: foot (100, 200)
    // and base (110, 205) give (10, 5).
    LeverSwitchDef lever{
        .foot = def.foot,
        .restAngle = kLeverReleased,
        .scale = {def.scale, def.scale},
        .sensor = true,
        .keepAs = puzzleLeverName(def.number),
        .baseOffset = {def.base.x - def.foot.x, def.base.y - def.foot.y},
        .baseKeepAs = "switchBase" + std::to_string(def.number),
    };
    leverSwitch(level, lever);
    level.local<PressedLevers>().pressed[def.number] = false;
}

// Indexing the map adds a false entry for a new number, so an unknown lever reads as released.
bool leverPressed(LevelScene& level, int number) { return level.local<PressedLevers>().pressed[number]; }

void markPuzzleLever(LevelScene& level, int number, bool press) {
    level.local<PressedLevers>().pressed[number] = press;
}

void setPuzzleLever(LevelScene& level, int number, bool press, float delay, std::function<void()> onComplete) {
    // The flag changes at once, so leverPressed already gives the new state while the turn still
    // waits or runs.
    markPuzzleLever(level, number, press);
    turnTo(level, level.object(puzzleLeverName(number)), press ? kLeverPressed : kLeverReleased, 1000, delay,
           std::move(onComplete));
}

}  // namespace game
