// Level 55: three archers below the screen shoot straight up, each on its
// own beat: nock, wait, draw, loose; the trail crosses all three lines.
#include <string>

#include "game/lvls/51-60/woods.h"
#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/timed_spawner.h"

namespace game {

namespace {

constexpr const char* kArrowSound = "snd/FX/arrow.ogg";
constexpr float kDrawMs = 1000;
constexpr float kFlightMs = 500;
constexpr float kDrawnY = 480;
constexpr float kFlownY = -60;

// One archer's names, place and range of waits. The callbacks below hold references to these
// records across timers and tweens, which works because kArchers lives as long as the program.
struct Archer {
    const char* bow;
    const char* arrow;
    const char* waitTimer;
    eng::Vec2 at;
    PeriodRange wait;
};

const Archer kArchers[] = {
    {"bow1", "arrow1", "arrow1Timer", {118, 480}, {4000, 4000}},
    {"platform2", "arrow2", "arrow2Timer", {197, 470}, {3000, 4000}},
    {"platform3", "arrow3", "arrow3Timer", {288, 480}, {5000, 5000}},
};

// Declared early because the three steps form a ring: nockArrow waits and calls drawArrow, the
// bow's animation ends in looseArrow, and the end of the flight nocks again. The first archer's
// round takes 4000 + 1000 + 500 = 5500 ms.
void nockArrow(LevelScene& level, const Archer& a);

void looseArrow(LevelScene& level, const Archer& a) {
    eng::DisplayObject* arrow = level.object(a.arrow);
    // With no arrow the archer's ring stops here, since only the end of a flight nocks the next
    // one.
    if (!arrow) return;
    eng::TweenProps to;
    to.y = kFlownY;
    level.engine->tweens.to(arrow, to, {.time = kFlightMs, .onComplete = level.guarded([&level, &a] {
                                            if (eng::DisplayObject* o = level.object(a.arrow)) o->removeSelf();
                                            // The name must be cleared before nockArrow keeps the
                                            // new arrow under it, or it would still point at the
                                            // removed one.
                                            level.keep(a.arrow, nullptr);
                                            nockArrow(level, a);
                                        })});
    if (eng::SoundId s = level.sound(kArrowSound); s && level.engine->audio) level.engine->audio->play(s);
}

void drawArrow(LevelScene& level, const Archer& a) {
    // This timer has just fired, so its handle is reset and the cleanup finds no stale one.
    levelGlobals().timer(a.waitTimer) = 0;
    if (auto* bow = dynamic_cast<eng::Sprite*>(level.object(a.bow))) bow->play();
    if (eng::DisplayObject* arrow = level.object(a.arrow)) {
        eng::TweenProps to;
        // The arrow is pulled down to 480 while the bow plays, from 440 for the first archer and
        // from 430 for the second.
        to.y = kDrawnY;
        level.engine->tweens.to(arrow, to, {.time = kDrawMs});
    }
}

void nockArrow(LevelScene& level, const Archer& a) {
    // Above the whole scene, outside its group: the level removes it itself.
    StaticHazardDef arrow;
    arrow.picture = woodsArt("arrow.png");
    arrow.position = {a.at.x, a.at.y - 40};
    arrow.shape = HazardShape::Box;
    arrow.keepAs = a.arrow;
    staticHazard(level, arrow, &level.engine->display.stage());
    // Equal bounds give a fixed wait; only the second archer's varies, between 3000 and 4000 ms.
    const float wait = float(level.engine->random.range(a.wait.lo, a.wait.hi));
    levelGlobals().timer(a.waitTimer) =
        level.engine->timers.after(wait, level.guarded([&level, &a] { drawArrow(level, a); }));
}

void buildBows(LevelScene& level) {
    for (const Archer& a : kArchers) {
        eng::ImageSheet sheet{woodsArt("bowSprite.png"), 69, 114, 18};
        eng::Sprite* bow =
            level.engine->display.newSprite(level.group(), sheet, {eng::Sequence{"fly", 1, 18, kDrawMs, 0}});
        bow->x = a.at.x;
        bow->y = a.at.y;
        bow->rotation = 90;
        bow->setSequence("fly");
        bow->onSpriteEvent = [&level, &a, bow](const eng::SpriteEvent& ev) {
            // The Loop event marks the end of one pass of the 18 frames, kDrawMs after play().
            // Pausing there holds the bow until the next drawArrow, and the arrow leaves just as
            // the draw ends.
            if (ev.phase != eng::SpritePhase::Loop) return;
            bow->pause();
            looseArrow(level, a);
        };
        level.keep(a.bow, bow);
    }
}

// Staggers the archers: the first shoots at about 5000 ms, the third at 3000 + 5000 + 1000 = 9000,
// the second between 8000 and 9000.
void startVolley(LevelScene& level) {
    nockArrow(level, kArchers[0]);
    levelGlobals().timer("Timer2") =
        level.engine->timers.after(3000, level.guarded([&level] { nockArrow(level, kArchers[2]); }));
    levelGlobals().timer("Timer1") =
        level.engine->timers.after(4000, level.guarded([&level] { nockArrow(level, kArchers[1]); }));
}

}  // namespace

LevelDef woodsLevel55() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = woodsPathLevel(55, "Level 55: Archer's Attack", "f", 0.08f, {30, 90}, {287, 50},
                                  {s.centerX, s.centerY});
    def.ownSounds = {kArrowSound};
    def.onBuild.belowGoal += buildBows;
    def.onStart += startVolley;
    def.leaveCleanup.will.allTweens = true;
    // These names must match the waitTimer and arrow entries of kArchers and the two timers of
    // startVolley.
    def.leaveCleanup.will.timers = {"Timer1", "Timer2", "arrow1Timer", "arrow2Timer", "arrow3Timer"};
    def.leaveCleanup.will.removeObjects = {"arrow1", "arrow2", "arrow3"};
    return def;
}

}  // namespace game
