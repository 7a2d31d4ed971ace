// Keeps pictures turning: a relative turn of +359 or -359 degrees over a
// fixed period, issued again from its own completion.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

struct SpinPart {
    eng::DisplayObject* object = nullptr;
    float amount = 359;  // degrees per turn: +359 or -359
};

struct SpinLoopDef {
    std::vector<SpinPart> parts;  // turned together, in step
    float period = 4000;          // ms per turn, the same for every part
    // Tested before every turn; empty = endless.
    std::function<bool()> guard;
    std::string tag;  // tween tag of every turn ("" = none)
};

// Start the loop; its first turn is issued at once (if the guard holds).
// It ends when the guard is false at a completion, when its running turn is
// cancelled, or when the object carrying the completion is discarded.
void spinLoop(eng::Tweens& tweens, SpinLoopDef def);

// One object, the common case.
void spinLoop(eng::Tweens& tweens, eng::DisplayObject* object, float amount, float period,
              std::function<bool()> guard = {}, const std::string& tag = "");

// The usual guard: play is on.
bool whileGameOn();

}  // namespace game
