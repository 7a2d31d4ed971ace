// The turn that points an upright picture at a target: a picture standing at
// (x2, y2) whose tip points up the screen at rotation 0 is turned clockwise
// by the result so that its tip points at (x1, y1).
#pragma once

#include <optional>

namespace game {

// Degrees in [0, 360); no value when either y is missing. The same point
// gives 270.
std::optional<float> aimAngle(float x1, std::optional<float> y1, float x2, std::optional<float> y2);

}  // namespace game
