// Level 74: three fire pots blaze together at the tap, then each on its own
// beat. The lane climbs beside the lower pot to a landing under the upper
// left pot, whose steady beat a player learns: the last climb to the flower
// runs through its column between two flames.
#include "game/lvls/71-80/fire.h"
#include "game/lvls/families/fire_pot.h"

namespace game {

LevelDef fireLevel74() {
    LevelDef def = firePathLevel(74, "Level 74: Trial by Fire", {56, 400}, {7, 140});
    addFirePots(def, {
                         FirePotDef{{152, 347}, "pot1", "fire1Timer", 3500, 4000, ""},
                         FirePotDef{{217, 68}, "pot2", "fire2Timer", 3500, 5000, ""},
                         FirePotDef{{120, 68}, "pot3", "fire3Timer", 3500, 3500, ""},
                     });
    return def;
}

}  // namespace game
