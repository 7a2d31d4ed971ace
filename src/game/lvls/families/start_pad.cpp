/*
 * Fills in a box-shaped sensor piece at the hero's start and builds nothing itself.
 */
#include "game/lvls/families/start_pad.h"

namespace game {

PathPiece startPad(eng::Vec2 heroStart) {
    PathPiece pad{.position = heroStart, .body = PathBody::Box, .sensor = true};
    return pad;
}

}  // namespace game
