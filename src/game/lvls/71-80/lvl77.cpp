// Level 77: a gate of three spike rows in a staircase bars the way to the
// flower; the lever near the top opens the rows one after another for a
// while.
#include "game/lvls/71-80/fire.h"
#include "game/lvls/families/lever_switch.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/spike_gate.h"

namespace game {

namespace {

const SpikeGateDef& gate() {
    static const SpikeGateDef g{{SpikeRow{"spike", "spike3", 253, 141, 106, 259, 294},
                                 SpikeRow{"spike1", "spike4", 287, 107, 72, 225, 260},
                                 SpikeRow{"spike2", "spike5", 321, 73, 38, 191, 226}},
                                "switch", -40, 80, 1000, 6000};
    return g;
}

LeverSwitchDef lever() {
    LeverSwitchDef l{.foot = {127, 52}, .restAngle = 60, .sensor = true};
    return l;
}

}  // namespace

LevelDef fireLevel77() {
    LevelDef def = firePathLevel(77, "Level 77: The King's Tomb", {61, 127}, {68, 407});
    def.overlayImage = OverlayChoice::randomEntry();
    def.onBuild.belowGoal += [](LevelScene& level) {
        buildSpikeGate(level, gate());
        leverSwitch(level, lever());
    };
    def.contactBranches.push_back(leverBranch(
        lever(), [](LevelScene& level, const eng::CollisionEvent&) { pullSwitch(level, gate()); },
        BranchPhase::BeganOnly));
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
