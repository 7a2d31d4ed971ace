// Level 4: down into a hollow between the dunes and up the other side.
#include "game/lvls/1-10/desert.h"

namespace game {

LevelDef desertLevel4() {
    return desertTrail(4, "Level 4: Sahara", "d", {259, 221}, {57, 186});
}

}  // namespace game
