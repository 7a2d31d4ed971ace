// Level 13: the lever at the bottom swings the rail over towards the flower
// for five seconds.
#include "game/lvls/11-20/west.h"
#include "game/lvls/families/extra_path_piece.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/lever_switch.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

namespace {

// Each pair mirrors about zero, so a throw turns the track through 90 (45 to -45) and the lever
// through 100 (-50 to 50) in the same second.
constexpr float kTrackRest = 45, kTrackThrown = -45;
constexpr float kLeverRest = -50, kLeverThrown = 50;
constexpr float kSwingMs = 1000, kAcrossMs = 5000;

LeverSwitchDef lever() {
    LeverSwitchDef d{.foot = {277, 387}, .restAngle = kLeverRest};
    return d;
}

// Runs when the lever's own throw has finished, so the five-second wait counts from there: 1000 ms
// across, 5000 ms waiting, 1000 ms back, 7000 ms in all.
void returnLever(LevelScene& level) {
    turnTo(level, level.object("switch"), kLeverRest, kSwingMs, kAcrossMs);
    turnTo(level, level.object("track"), kTrackRest, kSwingMs, kAcrossMs);
}

void throwLever(LevelScene& level) {
    playSwitchSound(level);
    // Both turns last kSwingMs, so the one completion callback on the lever serves the track as
    // well.
    turnTo(level, level.object("switch"), kLeverThrown, kSwingMs, 0,
           level.guarded([&level] { returnLever(level); }));
    turnTo(level, level.object("track"), kTrackThrown, kSwingMs);
}

// Untagged cacti: here they are only something to bump into.
void obstacle(LevelScene& level, const char* picture, eng::Vec2 at, const char* name) {
    StaticHazardDef cactus{.picture = picture, .position = at, .keepAs = name};
    staticHazard(level, cactus)->myName.clear();
}

}  // namespace

LevelDef westLevel13() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = westPathLevel(13, "Level 13: 5 Seconds to Yuma", "b", {170, 318}, {80, 99});
    def.instructionHint = InstructionHint{"Images/lvlImages/bar/Desert/instruction6.png", {s.centerX, s.centerY}};
    def.onBuild.belowGoal += [](LevelScene& level) {
        ExtraPathPieceDef track;
        track.picture = "Images/lvlImages/bar/West/track.png";
        track.traceFrom = "Images/lvlImages/bar/West/trackUlay.png";
        track.position = {157, 192};
        track.anchor = {0.5f, 1};
        track.rotation = kTrackRest;
        // returnLever and throwLever look the track up by this name, so all three must agree.
        track.keepAs = "track";
        extraPathPiece(level, track);
        obstacle(level, kCactus3, {77, 305}, "cactus1");
        obstacle(level, kCactus1, {237, 107}, "cactus2");
        leverSwitch(level, lever());
    };
    def.contactBranches.push_back(
        leverBranch(lever(), [](LevelScene& level, const eng::CollisionEvent&) { throwLever(level); }));
    // A return can still be waiting out its five seconds when the level is left, so leaving has to
    // end it along with the other tweens.
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
