// The levers of the lever puzzles: numbered levers on the common lever art,
// each pressed or released, told apart by identity ("switch1" ...), and
// turned by an absolute 1000 ms tween whenever their state changes.
#pragma once

#include <functional>

#include "game/lvls/core/level_def.h"

namespace game {

constexpr float kLeverReleased = 50, kLeverPressed = -50;

struct PuzzleLeverDef {
    int number = 1;        // kept as "switch<number>", its base "switchBase<number>"
    eng::Vec2 foot{};
    eng::Vec2 base{};      // where its base stands (not always under it)
    float scale = 1;
};

// Builds base then lever, released, with a sensor body of its own rectangle.
void puzzleLever(LevelScene& level, const PuzzleLeverDef& def);

std::string puzzleLeverName(int number);

bool leverPressed(LevelScene& level, int number);

// Set the lever's flag and turn it to match, after `delay`.
void setPuzzleLever(LevelScene& level, int number, bool press, float delay = 0,
                    std::function<void()> onComplete = {});

// Only the flag (the turn is the caller's).
void markPuzzleLever(LevelScene& level, int number, bool press);

}  // namespace game
