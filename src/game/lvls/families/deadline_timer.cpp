/*
 * Gives a level a time limit through hooks on its record: the build makes the sprite, the start
 * plays it and arms the timer, and a win cancels the timer and pauses the sprite. The timer's id
 * sits in the game-wide globals under a single handle, which arming, winning and leaving the level
 * share. The hooks find the sprite again by its kept name and do without it if it is gone.
 */
#include "game/lvls/families/deadline_timer.h"

#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

constexpr const char* kHandle = "anotherTimer";
constexpr const char* kSprite = "deadlineSprite";

eng::Sprite* deadlineSprite(LevelScene& level) { return level.objectAs<eng::Sprite>(kSprite); }

}  // namespace

void startDeadline(LevelScene& level, const DeadlineTimerDef& deadline) {
    LevelGlobals& g = levelGlobals();
    // Cancelling first keeps a single deadline pending; otherwise a second arming would overwrite
    // the stored id and the earlier timer could no longer be stopped through the handle.
    g.cancelTimer(level.engine->timers, kHandle);
    g.timer(kHandle) = level.engine->timers.after(deadline.limitMs, level.guarded([&level, deadline] {
        // The timer has fired, so its id is cleared before the effects run; if onExpiry arms a new
        // timer under this handle, that id survives.
        levelGlobals().timer(kHandle) = 0;
        onDeadline(level, deadline);
    }));
}

void onDeadline(LevelScene& level, const DeadlineTimerDef& deadline) {
    if (deadline.onExpiry) deadline.onExpiry(level);
    level.heroDies();  // nothing once the attempt has ended
}

void addDeadlineTimer(LevelDef& def, const DeadlineTimerDef& deadline) {
    def.onBuild.belowGoal += [deadline](LevelScene& level) {
        eng::Sprite* s = level.engine->display.newSprite(level.group(), deadline.sheet, {deadline.sequence});
        s->x = deadline.position.x;
        s->y = deadline.position.y;
        s->alpha = deadline.alpha;
        s->setSequence(deadline.sequence.name);
        level.keep(kSprite, s);
    };
    def.onStart += [deadline](LevelScene& level) {
        if (eng::Sprite* s = deadlineSprite(level)) s->play();
        startDeadline(level, deadline);
        if (deadline.startExtras) deadline.startExtras(level);
    };
    def.onWin += [](LevelScene& level) {
        levelGlobals().cancelTimer(level.engine->timers, kHandle);
        if (eng::Sprite* s = deadlineSprite(level)) s->pause();
    };
    def.leaveCleanup.will.timers.push_back(kHandle);
}

}  // namespace game
