/*
 * Builds a picture with a static sensor body and, in a separate later step, sets it turning with a
 * spin loop. The body comes either from a traced under-layer picture or, when a size is given,
 * from the piece's own rectangle.
 */
#include "game/lvls/families/rotating_path_piece.h"

#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_scene.h"
#include "game/spin_loop.h"

namespace game {

namespace {
constexpr int kPieceCoarseness = 2;
}

std::string underLayerOf(const std::string& picture) {
    const std::string ext = ".png";
    // "bar/cross.png" becomes "bar/crossUL.png". A name without the ending, or one that is nothing
    // but ".png", just gets "UL" added at its end.
    if (picture.size() > ext.size() && picture.compare(picture.size() - ext.size(), ext.size(), ext) == 0)
        return picture.substr(0, picture.size() - ext.size()) + "UL" + ext;
    return picture + "UL";
}

eng::DisplayObject* rotatingPathPiece(LevelScene& level, const RotatingPathPieceDef& def) {
    eng::Engine& e = *level.engine;
    eng::DisplayObject* piece = def.size ? e.display.newImage(level.group(), def.picture, def.size->width,
                                                              def.size->height)
                                         : e.display.newImageNatural(level.group(), def.picture);
    placeProp(piece, def.pivot, def.anchor, def.rotation);

    eng::BodyDef bd;
    bd.type = eng::BodyType::Static;
    // The default shape stays in place for a sized piece, and also when the outline cannot be had,
    // so the piece gets a body request either way.
    if (!def.size) {
        const std::string outline = underLayerOf(def.picture);
        if (level.requireOutline(outline, kPieceCoarseness, "path piece"))
            bd.shape = eng::shape::Outline{outline, kPieceCoarseness};
    }
    e.physics.addBody(piece, bd);
    if (piece->body) piece->body->setSensor(true);
    if (!def.keepAs.empty()) level.keep(def.keepAs, piece);
    return piece;
}

void startPieceSpin(LevelScene& level, eng::DisplayObject* piece, float turn, float period) {
    // The whileGameOn guard ties the loop to play; a missing piece starts no loop.
    if (piece) spinLoop(level.engine->tweens, piece, turn, period, whileGameOn);
}

}  // namespace game
