// A path piece besides the level's path picture: a static sensor without a
// tag (so the path rule counts it with every other piece), fixed, or moved
// and turned by tweens; its body follows the picture.
#pragma once

#include <optional>
#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

struct ExtraPathPieceDef {
    std::string picture;          // "" = a copy of the level's path picture
    std::optional<Size2> size;    // none: natural size
    // Traced from this under-layer ("" with an empty picture: the level's
    // outline image); box: the picture's own rectangle.
    bool box = false;
    std::string traceFrom;
    eng::Vec2 position{};
    eng::Vec2 anchor{0.5f, 0.5f};  // the pivot of any turn
    float rotation = 0;            // set before the body
    std::string keepAs;
};

eng::DisplayObject* extraPathPiece(LevelScene& level, const ExtraPathPieceDef& def, eng::Group* parent = nullptr);

}  // namespace game
