// A path piece that turns during play: an untagged static sensor besides the
// level's path picture, counted as path, turned about its pivot by a spin
// loop from the tap on the title card while play is on.
#pragma once

#include <optional>
#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

struct RotatingPathPieceDef {
    std::string picture;
    // Traced form (no size): drawn at natural size, its outline traced from
    // the under-layer of the same name with "UL" before ".png". Box form:
    // drawn at this size, the body its own rectangle.
    std::optional<Size2> size;
    eng::Vec2 pivot{};
    // (0.5, 0.5) turns the piece about its centre; (0.5, a) with a > 1 makes
    // it circle the pivot at (a - 0.5) x its height.
    eng::Vec2 anchor{0.5f, 0.5f};
    float rotation = 0;  // at build, before the body, so the body takes it
    std::string keepAs;  // "" = not kept
};

// "name.png" -> "nameUL.png".
std::string underLayerOf(const std::string& picture);

// Build the piece at the current place of the drawing order; it stands
// still until its spin starts.
eng::DisplayObject* rotatingPathPiece(LevelScene& level, const RotatingPathPieceDef& def);

// Turn it by `turn` (+359 or -359) every `period` ms while play is on.
void startPieceSpin(LevelScene& level, eng::DisplayObject* piece, float turn, float period);

}  // namespace game
