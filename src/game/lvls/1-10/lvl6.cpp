// Level 6: a long way round, or one of the narrow shortcuts.
#include "game/lvls/1-10/desert.h"

namespace game {

LevelDef desertLevel6() {
    return desertTrail(6, "Level 6: Shortcuts", "f", {59, 126}, {57, 252});
}

}  // namespace game
