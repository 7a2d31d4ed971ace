// A level time limit shown by a backdrop sprite: the sprite plays from the
// tap, and unless the level is won first, the limit's expiry runs the
// level's effect and then the death sequence. The timer is anotherTimer.
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

struct DeadlineTimerDef {
    eng::ImageSheet sheet;
    eng::Sequence sequence;  // named "boom", looping
    eng::Vec2 position{};
    float alpha = 1;
    float limitMs = 0;  // from the tap
    LevelHook onExpiry;     // before the death sequence
    LevelHook startExtras;  // after the limit is armed
};

// Installs the limit into a level's record: the sprite built right after
// the path pieces (shown at its frame size, no body, kept as
// "deadlineSprite"), the start at the tap, the freeze at the win and the
// timer's end when the level is left. Hooks the record already has run first.
void addDeadlineTimer(LevelDef& def, const DeadlineTimerDef& deadline);

// The limit's two steps, for levels that arm it themselves.
void startDeadline(LevelScene& level, const DeadlineTimerDef& deadline);
void onDeadline(LevelScene& level, const DeadlineTimerDef& deadline);

}  // namespace game
