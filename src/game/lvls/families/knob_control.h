// A knob the hero rolls over: each contact that begins turns it a quarter
// and steps one of the level's counters. The level says what a step does.
#pragma once

#include <functional>
#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

constexpr const char* kKnobPicture = "Images/lvlImages/bar/Academic/knob.png";

struct KnobDef {
    eng::Vec2 at{};
    std::string keepAs;  // "knob1", "knob2" ... in build order
    std::string tag;     // read by nothing; the dispatch matches by identity
};

// Builds the knob on top of the level's group: its picture at natural size
// with a small sensor circle about its centre.
eng::DisplayObject* knobControl(LevelScene& level, const KnobDef& def);

// Turn a knob a quarter (dir +1 clockwise, -1 back), relative, over 1500 ms.
void turnKnob(LevelScene& level, eng::DisplayObject* knob, int dir, std::function<void()> onComplete = {});

// The knob's branch: only a contact that begins steps it.
ContactBranch knobBranch(const KnobDef& def, LevelCollisionHook step,
                         BranchPlace place = BranchPlace::BeforeObjectKills);

}  // namespace game
