// Level 3: a trail that winds from the top left down to the bottom right.
#include "game/lvls/1-10/desert.h"

namespace game {

LevelDef desertLevel3() {
    return desertTrail(3, "Level 3: The Winding Road", "c", {50, 95}, {270, 381});
}

}  // namespace game
