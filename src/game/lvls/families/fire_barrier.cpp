/*
 * Describes a bar of flames as an animated static hazard whose polygon body comes from the caller.
 */
#include "game/lvls/families/fire_barrier.h"

namespace game {

std::vector<eng::Vec2> fireBarrierOutline() {
    // Six corners, symmetric about the centre: x runs from -145 to 145, the full 290 of the frame,
    // while y covers 44 of its 70.
    return {{-145, 0}, {-128, -22}, {128, -22}, {145, 0}, {128, 22}, {-128, 22}};
}

StaticHazardDef fireBarrier(const FireBarrierDef& def) {
    StaticHazardDef bar;
    bar.sheet = eng::ImageSheet{"Images/lvlImages/bar/Fire/fireBarrier.png", 290, 70, 4};
    bar.sequences = {eng::Sequence{"fire", 1, 4, 300, 0}};
    bar.playSprite = true;
    bar.position = def.position;
    bar.scale = def.scale;
    bar.shape = HazardShape::Polygon;
    bar.vertices = def.body;
    bar.keepAs = def.keepAs;
    return bar;
}

}  // namespace game
