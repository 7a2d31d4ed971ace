// Level 75: touching the hidden point at the far left sends a wall of stone
// creeping in from the right while fireballs rain; the path runs out towards
// the wall before it turns back to the flower.
#include "game/lvls/71-80/fire.h"
#include "game/lvls/families/creeping_wall.h"
#include "game/lvls/families/fireball_rain.h"

namespace game {

LevelDef fireLevel75() {
    LevelDef def = firePathLevel(75, "Level 75: Squeeze", {209, 50}, {119, 420});
    def.titleTextY = 450;
    addCreepingWall(def, CreepingWallDef{"Images/lvlImages/bar/Fire/smoosher.png", {500, 241}, 154, 38000,
                                         {45, 136}, "sensor1", "smoosher"});
    FireballRainDef rain;
    rain.fallMs = 8000;
    addFireballRain(def, rain);
    return def;
}

}  // namespace game
