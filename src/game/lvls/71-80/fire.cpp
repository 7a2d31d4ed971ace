/*
 * Sets the defaults of the ordinary path levels and registers one function for each number from 71
 * to 80; only the functions are handed over, so no level record is built during registration.
 */
#include "game/lvls/71-80/fire.h"

#include "game/lvls/core/level_scene.h"

namespace game {

LevelDef firePathLevel(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower) {
    LevelDef def = levelBase(n, title, heroStart, flower);
    def.deathClearsGameOn = false;
    return def;
}

void registerFireLevels() {
    registerLevel(71, fireLevel71);
    registerLevel(72, fireLevel72);
    registerLevel(73, fireLevel73);
    registerLevel(74, fireLevel74);
    registerLevel(75, fireLevel75);
    registerLevel(76, fireLevel76);
    registerLevel(77, fireLevel77);
    registerLevel(78, fireLevel78);
    registerLevel(79, fireLevel79);
    registerLevel(80, fireLevel80);
}

}  // namespace game
