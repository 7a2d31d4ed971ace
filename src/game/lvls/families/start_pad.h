// The level's path picture used as a small pad under the hero's start: a
// plain rectangular sensor (transparent corners included), untagged, the
// rest of the way being other path pieces.
#pragma once

#include "game/lvls/core/level_def.h"

namespace game {

// The first entry of a level's pathPieces, centred on the hero's start.
PathPiece startPad(eng::Vec2 heroStart);

}  // namespace game
