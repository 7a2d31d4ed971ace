/*
 * Sets up the common record of the Rocks path levels, places cave rocks from a table and registers
 * levels 41 to 50. A level calls rocksPathLevel first and then changes or extends the record, so
 * its own settings win; the boss level takes only caveRocks from here.
 */
#include "game/lvls/41-50/rocks.h"

#include "game/lvls/families/hero_spotlight.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

LevelDef rocksPathLevel(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower) {
    LevelDef def = levelBase(n, title, heroStart, flower);
    def.titleTextGrey = 0.9f;
    // Levels 41 to 43 get 2, the later ones 4.
    def.traceCoarseness = n <= 43 ? 2 : 4;
    def.deathClearsGameOn = false;
    def.floatingHud = true;
    def.onBuild.aboveHero += heroSpotlight;
    // Stands ahead of the start steps a level appends, such as level 47's pickaxe.
    def.onStart += spotlightFollower;
    def.leaveCleanup.will.allTweens = true;
    return def;
}

void caveRocks(LevelScene& level, const std::vector<CaveRock>& rocks) {
    for (const CaveRock& r : rocks) {
        StaticHazardDef rock{
            .picture = std::string("Images/lvlImages/bar/Rocks/") + r.letter + ".png",
            .position = r.position,
            .rotation = r.rotation,
            .keepAs = r.name,
        };
        staticHazard(level, rock);
    }
}

void registerRocksLevels() {
    registerLevel(41, rocksLevel41);
    registerLevel(42, rocksLevel42);
    registerLevel(43, rocksLevel43);
    registerLevel(44, rocksLevel44);
    registerLevel(45, rocksLevel45);
    registerLevel(46, rocksLevel46);
    registerLevel(47, rocksLevel47);
    registerLevel(48, rocksLevel48);
    registerLevel(49, rocksLevel49);
    registerLevel(50, rocksLevel50);
}

}  // namespace game
