// Level 36: three windmill rotors turn at their own pace across the sky;
// the path slips past each between its blades.
#include "game/lvls/31-40/air.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/spinning_hazard.h"

namespace game {

namespace {

struct Rotor {
    const char* name;
    eng::Vec2 at;
    float turn;  // degrees per step: + clockwise
    float period;
};

constexpr Rotor kRotors[] = {
    {"displayImg", {121, 147}, -359, 30000},
    {"displayImg2", {168, 378}, 359, 25000},
    {"displayImg3", {256, 211}, 359, 18000},
};

}  // namespace

LevelDef airLevel36() {
    LevelDef def = airPathLevel(36, "Level 36: Wind Power", 'a', {295, 428}, {17, 56});
    def.titleImageSize = {380, 520};
    def.traceCoarseness = 3;
    // Drawn over the hero.
    def.onBuild.aboveHero += [](LevelScene& level) {
        for (const Rotor& r : kRotors) {
            spinningHazard(level, {.picture = airArt("millA.png"), .position = r.at, .keepAs = r.name});
        }
    };
    def.onStart += [](LevelScene& level) {
        for (const Rotor& r : kRotors) startHazardSpin(level, {level.object(r.name)}, HazardSpin{r.turn, r.period, true, ""});
    };
    return def;
}

}  // namespace game
