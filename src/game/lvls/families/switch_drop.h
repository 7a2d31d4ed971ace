// A lever that throws a lethal prop out of the way for good: touching the
// lever (a sensor the hero passes through) drops the prop below the screen,
// its body with it, swings the lever over and plays the switch sound. Every
// later touch aims at the same ends, so only the sound repeats.
#pragma once

#include "game/lvls/families/lever_switch.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

struct SwitchDropDef {
    LeverSwitchDef lever;  // its keepAs names the lever the drop swings
    StaticHazardDef prop;  // kept under prop.keepAs
    float dropToY = 500;   // below the content area
    float dropMs = 1000;   // easing in: it falls
    float throwTo = 50;    // the lever's angle once thrown
    float throwMs = 1000;
};

// Build base, lever, then the prop, in this order, on the level's group.
void switchDropProps(LevelScene& level, const SwitchDropDef& def);

// The drop itself, run by the lever's branch at both ends of a touch.
void switchDrop(LevelScene& level, const SwitchDropDef& def);

// The lever's branch (before objectKills, any phase) running switchDrop.
ContactBranch switchDropBranch(const SwitchDropDef& def);

// The small spiked ball such a lever drops: a traced static hazard.
StaticHazardDef spikeBall(eng::Vec2 at, float rotation, const char* keepAs);

}  // namespace game
