// Level 64: five invisible marks down the screen, to be touched in order
// from side to side; the fifth drops the box from the flower. Played freely
// inside the screen edges.
#include <array>

#include "game/lvls/61-70/academic.h"
#include "game/lvls/families/cover_box.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/trip_point.h"

namespace game {

namespace {

constexpr std::array<eng::Vec2, 5> kMarks = {{{29, 94}, {29, 153}, {290, 268}, {29, 326}, {290, 383}}};

struct Waypoints {
    int step = 0;  // the last mark reached in order
};

TripPointDef mark(int k) {
    TripPointDef def{
        .position = kMarks[k - 1],
        .radius = 5,
        .tag = "sensor" + std::to_string(k),
        .place = BranchPlace::BeforeObjectKills,
        .once = false,
    };
    return def;
}

void reachWaypoint(LevelScene& level, int k) {
    int& step = level.local<Waypoints>().step;
    if (step != k - 1) return;
    step = k;
    if (step == 5) dropBox(level);
}

}  // namespace

LevelDef academicLevel64() {
    LevelDef def = academicPuzzleLevel(64, "Level 64: Abstruse Abberation", {159, 67}, {159, 437}, {160, 240}, 0.5f);
    freePlay(def);
    def.titleTextY = 370;
    def.onBuild.belowPath += [](LevelScene& level) { puzzlePicture(level, "p64.png", {320, 480}, {160, 240}); };
    for (int k = 1; k <= 5; ++k)
        addTripPoint(def, mark(k), [k](LevelScene& level, const eng::CollisionEvent&) { reachWaypoint(level, k); });
    def.onBuild.belowGoal += [](LevelScene& level) { coverBox(level, {159, 455}); };
    return def;
}

}  // namespace game
