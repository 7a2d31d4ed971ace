// A lethal prop: a picture or sprite with a static body tagged "object".
// The hero's dispatch does the rest (objectKills); the body follows the
// object wherever tweens or code move or turn it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/lvls/core/level_def.h"

namespace game {

enum class HazardShape {
    Traced,   // outline of an image's opaque area (coarseness 2)
    Box,      // the object's own rectangle
    Circle,   // radius about the centre, whatever the scale
    Polygon,  // vertices about the centre, whatever the scale
};

struct StaticHazardDef {
    // Look: the picture at its natural size, or at `size`; or, with `sheet`
    // set, a sprite of that sheet with its sequences (the first one set).
    std::string picture;
    std::optional<Size2> size;
    std::optional<eng::ImageSheet> sheet;
    std::vector<eng::Sequence> sequences;
    bool playSprite = false;

    eng::Vec2 position{};
    eng::Vec2 anchor{0.5f, 0.5f};
    float rotation = 0;
    eng::Vec2 scale{1, 1};

    HazardShape shape = HazardShape::Traced;
    std::string traceFrom;  // traced: "" = its own picture (a sprite: its sheet file)
    float radius = 0;
    std::vector<eng::Vec2> vertices;

    bool sensor = false;
    bool active = true;
    std::string keepAs;  // the name the level keeps it under ("" = none)
};

// Builds the hazard on top of `parent` (default: the level's group).
eng::DisplayObject* staticHazard(LevelScene& level, const StaticHazardDef& def, eng::Group* parent = nullptr);

}  // namespace game
