// Level 78: three hidden traps along the path, each sending a spear across
// it close to its trip point; the path passes each on its safe side.
#include "game/lvls/71-80/fire.h"
#include "game/lvls/families/spear_trap.h"

namespace game {

namespace {

const std::vector<SpearTrapDef>& traps() {
    static const std::vector<SpearTrapDef> all{
        SpearTrapDef{{233, 134}, "sensor1", "spear1", {-60, 289}, {383, 32}, 54, 1500},
        SpearTrapDef{{141, 237}, "sensor2", "spear2", {141, 600}, {141, -150}, 0, 1600},
        SpearTrapDef{{172, 363}, "sensor3", "spear3", {-71, 224}, {367, 512}, 121, 1500},
    };
    return all;
}

}  // namespace

LevelDef fireLevel78() {
    LevelDef def = firePathLevel(78, "Level 78: Only the Penitent Man Shall Pass", {49, 30}, {296, 450});
    def.titleTextSize = 15;
    for (const SpearTrapDef& t : traps()) addSpearTrap(def, t);
    return def;
}

}  // namespace game
