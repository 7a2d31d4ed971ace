/*
 * Leaves the building to staticHazard and adds the turning as a separate step, so that hazards
 * built one by one can share a single spin loop.
 */
#include "game/lvls/families/spinning_hazard.h"

#include "game/lvls/core/level_scene.h"
#include "game/spin_loop.h"

namespace game {

eng::DisplayObject* spinningHazard(LevelScene& level, const StaticHazardDef& hazard, eng::Group* parent) {
    return staticHazard(level, hazard, parent);
}

void startHazardSpin(LevelScene& level, const std::vector<eng::DisplayObject*>& hazards, const HazardSpin& spin) {
    SpinLoopDef loop;
    // Missing hazards are left out, and with none remaining no loop is started.
    for (eng::DisplayObject* h : hazards)
        if (h) loop.parts.push_back(SpinPart{h, spin.turn});
    if (loop.parts.empty()) return;
    loop.period = spin.period;
    // Left unset, the guard puts no end to the loop.
    if (spin.whileGameOn) loop.guard = whileGameOn;
    loop.tag = spin.tag;
    spinLoop(level.engine->tweens, std::move(loop));
}

}  // namespace game
