// Level 9: the trail squeezes between two rows of scorpions that face each
// other; they are sensors, so touching one is enough.
#include "game/lvls/1-10/desert.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

namespace {

struct Spike {
    const char* name;
    eng::Vec2 position;
    float rotation;
};

constexpr Spike kSpikes[] = {
    {"spike", {248, 225}, -62},  {"spike1", {228, 256}, -62}, {"spike2", {206, 288}, -62},
    {"spike3", {149, 156}, 118}, {"spike4", {125, 188}, 118}, {"spike5", {96, 230}, 118},
};

}  // namespace

LevelDef desertLevel9() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = desertPathLevel(9, "Level 9: Tight Squeeze", "c", {55, 61}, {270, 325});
    def.pathPieces.front().position = eng::Vec2{s.centerX, s.centerY - 39};
    def.onBuild.belowGoal += [](LevelScene& level) {
        for (const Spike& spike : kSpikes) {
            StaticHazardDef scorpion{
                .picture = kScorpion,
                .size = Size2{31, 48},
                .position = spike.position,
                .rotation = spike.rotation,
                .sensor = true,
                .keepAs = spike.name,
            };
            staticHazard(level, scorpion);
        }
    };
    return def;
}

}  // namespace game
