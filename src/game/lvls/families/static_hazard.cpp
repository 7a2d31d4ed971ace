/*
 * Turns one description into a lethal object in a fixed order: look, placement, body, tag, body
 * flags, name. makeLook chooses between sprite and picture, and shapeOf chooses the outline the
 * body gets. The other hazard builders fill in a StaticHazardDef and rely on this order.
 */
#include "game/lvls/families/static_hazard.h"

#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

constexpr int kHazardCoarseness = 2;

eng::DisplayObject* makeLook(eng::Display& d, eng::Group* parent, const StaticHazardDef& def) {
    // A sheet takes precedence: picture and size then have no part in the look. Without a sheet,
    // the sequences and playSprite are ignored.
    if (def.sheet) {
        eng::Sprite* s = d.newSprite(parent, *def.sheet, def.sequences);
        if (!def.sequences.empty()) s->setSequence(def.sequences.front().name);
        if (def.playSprite) s->play();
        return s;
    }
    if (def.size) return d.newImage(parent, def.picture, def.size->width, def.size->height);
    return d.newImageNatural(parent, def.picture);
}

eng::Shape shapeOf(LevelScene& level, const StaticHazardDef& def) {
    switch (def.shape) {
        case HazardShape::Traced: {
            // The first source that is set wins: traceFrom, then the sheet's file, then the
            // picture. A sprite without traceFrom is thus traced from its whole sheet, which is
            // why animated hazards name a still picture.
            std::string source = !def.traceFrom.empty() ? def.traceFrom
                                 : def.sheet          ? def.sheet->path
                                                      : def.picture;
            level.requireOutline(source, kHazardCoarseness, "hazard");
            return eng::shape::Outline{source, kHazardCoarseness};
        }
        case HazardShape::Box: return eng::shape::OwnRect{};
        case HazardShape::Circle: return eng::shape::Circle{def.radius};
        case HazardShape::Polygon: return eng::shape::Polygon{def.vertices};
    }
    // Reached only by a value outside the enumerators, which falls back to the rectangle.
    return eng::shape::OwnRect{};
}

}  // namespace

eng::DisplayObject* staticHazard(LevelScene& level, const StaticHazardDef& def, eng::Group* parent) {
    eng::Engine& e = *level.engine;
    eng::DisplayObject* obj = makeLook(e.display, parent ? parent : level.group(), def);
    // The body is fitted to the picture as drawn: anchor and scale first.
    placeProp(obj, def.position, def.anchor, def.rotation);
    obj->xScale = def.scale.x;
    obj->yScale = def.scale.y;

    eng::BodyDef bd{.type = eng::BodyType::Static, .shape = shapeOf(level, def)};
    e.physics.addBody(obj, bd);

    obj->myName = "object";
    // Both flags live on the body, so they can be set only once it exists, and are skipped if none
    // was made.
    if (obj->body) {
        if (def.sensor) obj->body->setSensor(true);
        if (!def.active) obj->body->setActive(false);
    }
    // Code that moves the hazard later finds it by this name, so an unnamed one can be reached
    // only through the returned pointer.
    if (!def.keepAs.empty()) level.keep(def.keepAs, obj);
    return obj;
}

}  // namespace game
