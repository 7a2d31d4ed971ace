// An invisible sensor point: a zero-size rectangle with a static sensor
// circle and a tag of the level. The hero's dispatch matches it by its tag
// and runs the level's action; its events are never path contacts.
#pragma once

#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

struct TripPointDef {
    eng::Vec2 position{};
    float radius = 20;
    std::string tag;
    std::string keepAs;  // "" = the tag
    BranchPlace place = BranchPlace::AfterObjectKills;
    BranchPhase phase = BranchPhase::Both;
    // Once: the point is removed (picture and body) at its first event, so
    // its action runs exactly once; standing: it runs on every event.
    bool once = true;
};

// A trip point and its branch of the hero's dispatch, made by one call so
// that neither can be had without the other: the point is built at the end
// of the build step `at` (after what the level itself builds there), and the
// branch runs `action` and, for a once point, removes the point.
void addTripPoint(LevelDef& def, const TripPointDef& trip, LevelCollisionHook action,
                  HookList BuildHooks::*at = &BuildHooks::belowGoal);

}  // namespace game
