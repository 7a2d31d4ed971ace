/*
 * Builds one world's level records in layers: a trail starts from the path record, which starts
 * from levelBase, and each layer sets only the fields that differ. Registration passes the level
 * functions themselves, uncalled, so a record can be made later, once the layout is known.
 */
#include "game/lvls/1-10/desert.h"

#include "game/lvls/core/level_scene.h"

namespace game {

LevelDef desertPathLevel(int n, const char* title, const char* overlayLetter, eng::Vec2 heroStart,
                         eng::Vec2 flower) {
    LevelDef def = levelBase(n, title, heroStart, flower);
    def.titleImageSize = {380, 520};
    def.overlayImage = overlayPicture("Desert", overlayLetter);
    return def;
}

LevelDef desertTrail(int n, const char* title, const char* overlayLetter, eng::Vec2 heroStart, eng::Vec2 flower) {
    LevelDef def = desertPathLevel(n, title, overlayLetter, heroStart, flower);
    // The one field in which a trail differs from a path level.
    def.objectKillsOn = false;
    return def;
}

void registerDesertLevels() {
    registerLevel(1, desertLevel1);
    registerLevel(2, desertLevel2);
    registerLevel(3, desertLevel3);
    registerLevel(4, desertLevel4);
    registerLevel(5, desertLevel5);
    registerLevel(6, desertLevel6);
    registerLevel(7, desertLevel7);
    registerLevel(8, desertLevel8);
    registerLevel(9, desertLevel9);
    registerLevel(10, desertLevel10);
}

}  // namespace game
