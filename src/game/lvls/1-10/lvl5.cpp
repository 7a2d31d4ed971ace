// Level 5: start and flower at one height, with the trail arching round.
#include "game/lvls/1-10/desert.h"

namespace game {

LevelDef desertLevel5() {
    LevelDef def = desertTrail(5, "Level 5: Around the Bend", "e", {76, 362}, {242, 362});
    def.titleTextGrey = 0.1f;
    return def;
}

}  // namespace game
