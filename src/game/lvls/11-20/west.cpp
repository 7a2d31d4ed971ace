/*
 * Builds the record the ordinary West levels start from, sets out their cacti and enters levels 11
 * to 20 in the game's register. Registration passes the builder functions themselves, so no level
 * is built here.
 */
#include "game/lvls/11-20/west.h"

#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

LevelDef westPathLevel(int n, const char* title, const char* overlayLetter, eng::Vec2 heroStart,
                       eng::Vec2 flower) {
    LevelDef def = levelBase(n, title, heroStart, flower);
    def.overlayImage = overlayPicture("West", overlayLetter);
    return def;
}

void westCacti(LevelScene& level, const std::array<eng::Vec2, 3>& at) {
    const char* pictures[3] = {kCactus1, kCactus2, kCactus3};
    const char* names[3] = {"img", "img2", "img3"};
    // The index pairs picture, position and name, so at[1] is where cactus2 goes, kept as img2; a
    // second call in one level would reuse the same three names.
    for (int i = 0; i < 3; ++i) {
        staticHazard(level, {.picture = pictures[i], .position = at[i], .keepAs = names[i]});
    }
}

void registerWestLevels() {
    registerLevel(11, westLevel11);
    registerLevel(12, westLevel12);
    registerLevel(13, westLevel13);
    registerLevel(14, westLevel14);
    registerLevel(15, westLevel15);
    registerLevel(16, westLevel16);
    registerLevel(17, westLevel17);
    registerLevel(18, westLevel18);
    registerLevel(19, westLevel19);
    registerLevel(20, westLevel20);
}

}  // namespace game
