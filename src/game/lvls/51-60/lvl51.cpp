// Level 51: axes thrown across the wood from the left in two lanes, each
// lane at its own pace drawn once per attempt; the trail climbs through
// both lanes with a clearing to wait in between.
#include "game/lvls/51-60/woods.h"
#include "game/lvls/families/crossing_hazard.h"
#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/timed_spawner.h"

namespace game {

namespace {

const std::string& axePicture() {
    static const std::string axe = woodsArt("axe.png");
    return axe;
}

struct AxeLane {
    float y;
    PeriodRange period;
    float flightMs;                         // fixed flight time, or
    std::optional<PeriodRange> randomFlight;  // one drawn per axe
    float endTurn;
    const char* handle;
};

const AxeLane kLowLane{281, {4000, 10000}, 0, PeriodRange{6000, 10000}, 1200, "spawnTimer1"};
const AxeLane kHighLane{84, {4000, 9000}, 10000, std::nullopt, 1000, "spawnTimer2"};

void throwAxe(LevelScene& level, const AxeLane& lane) {
    CrossingHazardDef axe;
    axe.look.picture = axePicture();
    axe.look.size = Size2{47.2f, 68.8f};
    axe.startX = -9.f;
    axe.startY = lane.y;
    axe.endX = 500.f;
    axe.endY = lane.y;
    axe.timeMs = lane.flightMs;
    axe.randomTime = lane.randomFlight;
    axe.rotation = lane.endTurn;
    launchCrossingHazard(level, axe);
}

void addLane(LevelDef& def, const AxeLane& lane) {
    TimedSpawnerDef spawner{
        .spawn = [&lane](LevelScene& level) { throwAxe(level, lane); },
        .randomPeriod = lane.period,
    };
    spawner.handle = lane.handle;
    addTimedSpawner(def, spawner);
}

}  // namespace

LevelDef woodsLevel51() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = woodsPathLevel(51, "Level 51: Swift Axes", "b", 0.07f, {270, 370}, {306, 45},
                                  {s.centerX, s.centerY - 15});
    def.onBuild.belowGoal += [](LevelScene& level) { traceOnce(level, axePicture()); };
    addLane(def, kLowLane);
    addLane(def, kHighLane);
    return def;
}

}  // namespace game
