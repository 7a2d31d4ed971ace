/*
 * Registers the makers of levels 61 to 70 and holds their shared helpers. A maker takes its record
 * from academicPuzzleLevel, may loosen it with freePlay, then adds build hooks in which
 * puzzlePicture draws the art.
 */
#include "game/lvls/61-70/academic.h"

#include "game/lvls/core/level_scene.h"

namespace game {

std::string academicArt(const char* file) { return std::string(kAcademicArt) + file; }

LevelDef academicPuzzleLevel(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower,
                             eng::Vec2 pathAt, float pathAlpha) {
    LevelDef def = levelBase(n, title, heroStart, flower);
    def.deathClearsGameOn = false;
    def.pathPieces.front().position = pathAt;
    def.pathPieces.front().alpha = pathAlpha;
    return def;
}

// Edits a record that already has its path piece, so it comes after academicPuzzleLevel. Levels 63
// and 68 keep the body; level 64 drops it.
void freePlay(LevelDef& def, bool keepPathBody) {
    def.pathRule = false;
    def.screenWalls = true;
    if (!keepPathBody) def.pathPieces.front().body = PathBody::None;
}

// The picture joins the level's group when called, so the order of calls within a build hook
// matters for what covers what.
eng::DisplayObject* puzzlePicture(LevelScene& level, const char* file, Size2 size, eng::Vec2 at) {
    eng::DisplayObject* picture = level.engine->display.newImage(level.group(), academicArt(file), size.width,
                                                                 size.height);
    picture->x = at.x;
    picture->y = at.y;
    return picture;
}

void registerAcademicLevels() {
    // The maker itself is handed over, not called, so no record is built at this point.
    registerLevel(61, academicLevel61);
    registerLevel(62, academicLevel62);
    registerLevel(63, academicLevel63);
    registerLevel(64, academicLevel64);
    registerLevel(65, academicLevel65);
    registerLevel(66, academicLevel66);
    registerLevel(67, academicLevel67);
    registerLevel(68, academicLevel68);
    registerLevel(69, academicLevel69);
    registerLevel(70, academicLevel70);
}

}  // namespace game
