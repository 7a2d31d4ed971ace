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
    BranchPlace place = BranchPlace::afterObjectKills;
    BranchPhase phase = BranchPhase::both;
    // Once: the point is removed (picture and body) at its first event, so
    // its action runs exactly once; standing: it runs on every event.
    bool once = true;
};

eng::DisplayObject* tripPoint(LevelScene& level, const TripPointDef& def, eng::Group* parent = nullptr);

// The point's branch of the hero's dispatch, running `action` and, for a
// once point, removing it.
ContactBranch tripBranch(const TripPointDef& def, LevelCollisionHook action);

}  // namespace game
