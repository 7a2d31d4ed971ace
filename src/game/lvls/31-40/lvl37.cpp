// Level 37: three carrier platforms shuttle their clouds on fixed lines; the
// hero climbs from cloud to cloud where two lines meet, up to the fixed
// cloud beside the flower.
#include "game/lvls/31-40/air.h"
#include "game/lvls/families/carrier_platform.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

struct Shuttle {
    const char* carrier;
    const char* rider;
    eng::Vec2 home;  // the carrier at the build
    CarrierStop first, second;
};

constexpr Shuttle kShuttles[] = {
    {"carrier1", "levelImage", {57, 415}, {{145, 415}, 5500}, {{57, 415}, 5500}},
    {"carrier2", "levelImage2", {262, 120}, {{262, 414}, 15000}, {{262, 192}, 15000}},
    {"carrier3", "levelImage3", {146, 102}, {{146, 200}, 6000}, {{146, 102}, 6000}},
};

}  // namespace

LevelDef airLevel37() {
    LevelDef def = airPathLevel(37, "Level 37: To a Higher Ground", 'b', {50, 342}, {38, 45});
    def.pathPieces.clear();
    for (const Shuttle& s : kShuttles) {
        PathPiece rider;
        rider.position = eng::Vec2{s.home.x, s.home.y - kRiderLift};
        rider.holder = s.rider;
        def.pathPieces.push_back(rider);
    }
    PathPiece fixed{.position = eng::Vec2{30, 80}, .holder = "levelImage4"};
    def.pathPieces.push_back(fixed);
    // Below every path piece.
    def.onBuild.belowPath += [](LevelScene& level) {
        for (const Shuttle& s : kShuttles) carrierPlatform(level, s.home, "fly", s.carrier);
    };
    def.onStart += [](LevelScene& level) {
        for (int i = 2; i >= 0; --i) {
            const Shuttle& s = kShuttles[i];
            carrierRoute(level, {level.object(s.carrier), level.object(s.rider)}, {s.first, s.second},
                         eng::Ease::InOutSine, "killThis");
        }
    };
    return def;
}

}  // namespace game
