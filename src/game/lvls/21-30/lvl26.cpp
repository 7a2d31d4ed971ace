// Level 26: two buzzing saws wait off the left edge and slide in under the
// walkway and back, each on its own timing; the walkway crosses each lane
// once, with a safe stretch between the lanes.
#include "game/lvls/21-30/industrial.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"

namespace game {

namespace {

struct Saw {
    const char* name;
    float y;
    float inDelay, inTime, outDelay, outTime;
};

constexpr Saw kSaws[] = {
    {"saw1", 145, 6000, 6000, 0, 3500},
    {"saw2", 338, 3000, 7000, 1000, 3500},
};

constexpr float kParkedX = -240, kReachX = 65;

void slideSaw(LevelScene& level, const Saw& saw) {
    TweenLeg in;
    in.to.x = kReachX;
    in.delay = saw.inDelay;
    in.time = saw.inTime;
    TweenLeg out;
    out.to.x = kParkedX;
    out.delay = saw.outDelay;
    out.time = saw.outTime;
    tweenLoop(*level.engine, TweenLoopDef{level.object(saw.name), {in, out}, "", 0});
}

}  // namespace

LevelDef industrialLevel26() {
    LevelDef def = industrialPathLevel(26, "Level 26: Tablesaw", {30, 100}, {294, 352}, {160, 240});
    // Below the walkway: the saws slide in under it.
    def.onBuild.belowPath += [](LevelScene& level) {
        for (const Saw& saw : kSaws) {
            StaticHazardDef s{
                .sheet = eng::ImageSheet{industrialArt("sawSprite.png"), 434, 83, 2},
                .sequences = {eng::Sequence{"buzz", 1, 2, 70, 0}},
                .position = {kParkedX, saw.y},
                .shape = HazardShape::Box,
                .keepAs = saw.name,
            };
            staticHazard(level, s);
        }
    };
    def.onStart += [](LevelScene& level) {
        for (const Saw& saw : kSaws) slideSaw(level, saw);
        for (const Saw& saw : kSaws)
            if (auto* sprite = dynamic_cast<eng::Sprite*>(level.object(saw.name))) sprite->play();
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
