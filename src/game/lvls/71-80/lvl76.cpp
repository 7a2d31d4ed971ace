// Level 76: a race down the mountain before the volcano behind it erupts,
// past three rocks at the screen's edges.
#include "game/lvls/71-80/fire.h"
#include "game/lvls/families/deadline_timer.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

namespace {

constexpr const char* kVolcano = "Images/lvlImages/bar/Fire/volcanoSprite.png";
constexpr const char* kKaboom = "Images/lvlImages/bar/Fire/kaboom.png";

// Null if the backdrop was never kept under this name, so both callers test the result.
eng::Sprite* volcano(LevelScene& level) { return level.objectAs<eng::Sprite>("volcanoBackdrop"); }

// Built on the first call and shared afterwards, so it must hold nothing of one particular scene;
// onExpiry gets its level as an argument. After 16000 ms it only has to raise the alpha of a
// picture that is already in place.
const DeadlineTimerDef& eruption() {
    static const DeadlineTimerDef d = [] {
        DeadlineTimerDef e;
        e.limitMs = 16000;
        e.onExpiry = [](LevelScene& level) {
            if (eng::DisplayObject* k = level.object("kaboomImage")) k->alpha = 1;
        };
        return e;
    }();
    return d;
}

}  // namespace

LevelDef fireLevel76() {
    LevelDef def = firePathLevel(76, "Level 76: The Volcano", {21, 86}, {279, 427});
    // The volcano and its eruption stand behind the path.
    def.onBuild.belowPath += [](LevelScene& level) {
        eng::Display& d = level.engine->display;
        const eng::ScreenMetrics& s = level.layout();
        eng::Sprite* v = d.newSprite(level.group(), eng::ImageSheet{kVolcano, 337, 480, 4},
                                     {eng::Sequence{"boom", 1, 4, 2000, 0}});
        v->x = s.centerX;
        v->y = s.centerY;
        v->alpha = 0.3f;
        v->setSequence("boom");
        level.keep("volcanoBackdrop", v);
        // Made after the volcano in the same group, so it covers the volcano once shown, yet stays
        // behind the path. Alpha 0 hides it until the deadline expires.
        eng::DisplayObject* k = d.newImageNatural(level.group(), kKaboom);
        k->x = s.centerX;
        k->y = s.centerY;
        k->alpha = 0;
        level.keep("kaboomImage", k);
    };
    def.onBuild.belowGoal += [](LevelScene& level) {
        struct Rock {
            eng::Vec2 at;
            float rotation;
            const char* name;
        };
        // Each rock needs a name of its own, since it is kept in the scene under that name.
        for (const Rock& r : {Rock{{-15, 402}, 0, "boulder1"}, Rock{{1, 194}, 75, "imge"}, Rock{{320, 361}, -50, "imgk"}}) {
            staticHazard(level, {.picture = kBoulder, .position = r.at, .rotation = r.rotation, .keepAs = r.name});
        }
    };
    def.onStart += [](LevelScene& level) {
        if (eng::Sprite* v = volcano(level)) v->play();
        startDeadline(level, eruption());
    };
    // The timer is cancelled so that it cannot fire after the win; leaveCleanup names the same
    // timer for a player who leaves without winning.
    def.onWin += [](LevelScene& level) {
        levelGlobals().cancelTimer(level.engine->timers, "anotherTimer");
        if (eng::Sprite* v = volcano(level)) v->pause();
    };
    def.leaveCleanup.will.timers = {"anotherTimer"};
    return def;
}

}  // namespace game
