// Level 14: bottles thrown across the saloon from the right, one every
// seven seconds, while the road drops through the room to the floor below
// their reach and climbs back up to the flower.
#include "game/lvls/11-20/west.h"
#include "game/lvls/families/crossing_hazard.h"
#include "game/lvls/core/layout.h"
#include "game/lvls/families/timed_spawner.h"

namespace game {

namespace {

constexpr const char* kBottle = "Images/lvlImages/bar/West/bottle.png";

void throwBottle(LevelScene& level) {
    CrossingHazardDef bottle;
    bottle.look.picture = kBottle;
    bottle.look.size = Size2{16, 50};
    bottle.startX = 360.f;
    bottle.startY = Coord(100, 300);
    bottle.endX = -40.f;
    bottle.endY = Coord(200, 360);
    bottle.timeMs = 6000;
    bottle.rotation = -1200;
    launchCrossingHazard(level, bottle);
}

}  // namespace

LevelDef westLevel14() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = westPathLevel(14, "Level 14: Saloon Fight", "c", {28, 178}, {65, 28});
    def.pathPieces.front().position = eng::Vec2{s.centerX, s.centerY - 15};
    def.onBuild.belowGoal += [](LevelScene& level) { traceOnce(level, kBottle); };
    TimedSpawnerDef spawner{.spawn = throwBottle, .periodMs = 7000};
    spawner.handle = "spawnTimer1";
    spawner.firstAtStart = true;
    addTimedSpawner(def, spawner);
    return def;
}

}  // namespace game
