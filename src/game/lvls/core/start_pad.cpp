/*
 * Describes the path piece at the hero's start as a box-shaped sensor and leaves its remaining
 * fields at their defaults.
 */
#include "game/lvls/core/start_pad.h"

namespace game {

PathPiece startPad(eng::Vec2 heroStart) {
    PathPiece pad;
    pad.position = heroStart;
    pad.body = PathBody::box;
    pad.sensor = true;
    return pad;
}

}  // namespace game
