// Level 1, the tutorial: no path and no death. The hero rolls freely inside
// the screen walls while pictures teach the swipes; the flower opens 5000 ms
// after the tap.
#include "game/lvls/1-10/desert.h"
#include "game/lvls/core/instruction_hint.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"
#include "game/myvars.h"

namespace game {

namespace {

constexpr const char* kFirstHint = "Images/lvlImages/bar/Desert/instruction1.png";
constexpr const char* kSecondHint = "Images/lvlImages/bar/Desert/instruction2.png";
constexpr const char* kBottomHint = "Images/lvlImages/bar/Desert/instruction3.png";
constexpr float kFlowerOpensMs = 5000;
constexpr float kBottomHintUntilY = 400;

// Called by the timer that showFirstHint sets: swaps the hints, then turns on the flower's body,
// which the record left inactive.
void showSecondHint(LevelScene& level) {
    if (eng::DisplayObject* first = level.object("firstHint")) first->removeSelf();
    level.keep("firstHint", nullptr);
    floatingHint(level, kSecondHint, "secondHint");
    if (eng::Sprite* f = level.flower(); f && f->body) f->body->setActive(true);
}

void showFirstHint(LevelScene& level) {
    floatingHint(level, kFirstHint, "firstHint");
    // leaveCleanup.will.timers lists this same name, so renaming one means renaming both.
    levelGlobals().timer("instructionaTimer") =
        level.engine->timers.after(kFlowerOpensMs, level.guarded([&level] {
            // The timer has fired, so its entry is zeroed before the hints are swapped and no
            // longer names a spent timer.
            levelGlobals().timer("instructionaTimer") = 0;
            showSecondHint(level);
        }));
}

// Resting on the floor: show how to lift off until the hero is up again.
void onBottomWall(LevelScene& level, const eng::CollisionEvent&) {
    if (eng::DisplayObject* hint = level.object("instructionc")) hint->isVisible = true;
    // Runs each frame until the hero is above y 400, then hides the hint and removes itself. y
    // grows downward: at 430 or exactly 400 the hint stays, at 399 it goes. With no hero the
    // listener just waits.
    level.engine->frameListeners.add("hideBottomHint", [&level] {
        eng::DisplayObject* hero = level.hero();
        if (!hero || hero->y >= kBottomHintUntilY) return;
        if (eng::DisplayObject* hint = level.object("instructionc")) hint->isVisible = false;
        level.engine->frameListeners.remove("hideBottomHint");
    });
}

// Built hidden and kept by name, so onBottomWall only has to switch it visible.
void buildBottomHint(LevelScene& level) {
    const eng::ScreenMetrics& s = level.layout();
    eng::Image* hint = level.engine->display.newImage(level.group(), kBottomHint, 320, 480);
    hint->x = s.centerX;
    hint->y = s.centerY;
    hint->isVisible = false;
    level.keep("instructionc", hint);
}

}  // namespace

LevelDef desertLevel1() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def{
        .levelNumber = 1,
        .titleString = "Level 1: Training",
        .overlayImage = "Images/lvlRand/Desert/a.png",
        .overlayAlpha = 0.4f,
        .screenWalls = true,
    };

    // The path piece is only a faint picture here: it has no body, and the path rule is switched
    // off below.
    PathPiece picture{.position = eng::Vec2{s.centerX, s.centerY}, .alpha = 0.2f, .body = PathBody::None};
    def.pathPieces = {picture};
    def.pathRule = false;
    def.objectKillsOn = false;

    def.heroStart = {50, 240};
    def.flowerPosition = eng::Vec2{290, 220};
    def.flowerStartsInactive = true;

    ContactBranch bottom;
    bottom.tag = "bottom";
    bottom.place = BranchPlace::BeforeObjectKills;
    bottom.action = onBottomWall;
    def.contactBranches = {bottom};

    def.onBuild.aboveHero += buildBottomHint;
    def.onStart += showFirstHint;
    def.leaveCleanup.will.timers = {"instructionaTimer"};
    // Both hints are listed because either may be showing, depending on whether the timer has
    // fired.
    def.leaveCleanup.will.removeObjects = {"secondHint", "firstHint"};
    return def;
}

}  // namespace game
