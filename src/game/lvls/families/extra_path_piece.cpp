/*
 * Places one more picture on the level's path and gives it a static sensor body, shaped by a
 * traced outline or, for a box, by the default shape of the body definition.
 */
#include "game/lvls/families/extra_path_piece.h"

#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_scene.h"
#include "game/myvars.h"

namespace game {

eng::DisplayObject* extraPathPiece(LevelScene& level, const ExtraPathPieceDef& def, eng::Group* parent) {
    eng::Engine& e = *level.engine;
    eng::Group* g = parent ? parent : level.group();
    const int n = level.levelNumber();
    const std::string picture = !def.picture.empty() ? def.picture : myVars().lvlImage[n];
    eng::DisplayObject* obj = def.size ? e.display.newImage(g, picture, def.size->width, def.size->height)
                                       : e.display.newImageNatural(g, picture);
    placeProp(obj, def.position, def.anchor, def.rotation);

    eng::BodyDef bd;
    bd.type = eng::BodyType::Static;
    if (!def.box) {
        // The source is chosen in three steps: traceFrom if given, else the level's under image
        // when the picture is the level's own, else the piece's own picture. With only picture set
        // to "a.png", the outline is traced from "a.png".
        std::string source = !def.traceFrom.empty() ? def.traceFrom
                             : def.picture.empty()  ? myVars().lvlUnder[n]
                                                    : def.picture;
        const int coarseness = level.def().traceCoarseness;
        // The request and the shape below name the same source and coarseness; keep the two equal
        // if either changes.
        level.requireOutline(source, coarseness, "path");
        bd.shape = eng::shape::Outline{source, coarseness};
    }
    e.physics.addBody(obj, bd);
    if (obj->body) obj->body->setSensor(true);
    if (!def.keepAs.empty()) level.keep(def.keepAs, obj);
    return obj;
}

}  // namespace game
