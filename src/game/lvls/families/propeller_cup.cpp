/*
 * Builds a lethal cup and the small path cross inside it, either standing as a lift or circling
 * the screen centre. The two are separate objects held together only by matching positions, start
 * angles and spin values, so a change to one usually needs the same change to the other.
 * startOrbit finds them again by the names "cup" and "crossFloor", so both must be built before it
 * runs.
 */
#include "game/lvls/families/propeller_cup.h"

#include "game/lvls/families/extra_path_piece.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/rotating_path_piece.h"
#include "game/lvls/families/spinning_hazard.h"

namespace game {

namespace {
// The orbit's pivot is the screen centre; these anchors put the cup's
// centre 116 and the floor's 124 from it.
constexpr eng::Vec2 kOrbitCupAnchor{0.5f, 1.5f};
// An anchor beyond 1 puts the pivot outside the picture. The cup is 116 high, so (1.5 - 0.5) x 116
// = 116; the floor is 40 high, so (3.6 - 0.5) x 40 = 124. Resizing either picture changes its
// radius.
constexpr eng::Vec2 kOrbitFloorAnchor{0.5f, 3.6f};
constexpr float kOrbitStart = 235;
constexpr float kOrbitTurn = 359, kOrbitTurnMs = 20000;
constexpr eng::Vec2 kLiftAt{160, 120};
}  // namespace

eng::DisplayObject* propellerCup(LevelScene& level, CupForm form) {
    StaticHazardDef c{
        .sheet = eng::ImageSheet{"Images/lvlImages/bar/Air/propeller.png", 137, 116, 2},
        .sequences = {eng::Sequence{"fly", 1, 2, 50, 0}},
        .traceFrom = "Images/lvlImages/bar/Air/container.png",
        .keepAs = "cup",
    };
    if (form == CupForm::Lift) {
        c.playSprite = true;
        c.position = kLiftAt;
        c.rotation = 180;
        return staticHazard(level, c);
    }
    // playSprite stays false in this form, so the propeller rests until startOrbit plays it.
    c.anchor = kOrbitCupAnchor;
    c.position = {160, 240};
    c.rotation = kOrbitStart;
    return spinningHazard(level, c);
}

eng::DisplayObject* crossFloor(LevelScene& level, eng::Vec2 at, eng::Vec2 anchor, float rotation,
                               const std::string& keepAs) {
    ExtraPathPieceDef f{
        .picture = "Images/lvlImages/bar/Air/smlcross.png",
        .size = Size2{40, 40},
        .box = true,
        .position = at,
        .anchor = anchor,
        .rotation = rotation,
        .keepAs = keepAs,
    };
    return extraPathPiece(level, f);
}

eng::DisplayObject* cupFloor(LevelScene& level, CupForm form) {
    if (form == CupForm::Lift) return crossFloor(level, kLiftAt, {0.5f, 0.5f}, 0, "crossFloor");
    return crossFloor(level, {160, 240}, kOrbitFloorAnchor, kOrbitStart, "crossFloor");
}

eng::DisplayObject* startCross(LevelScene& level, eng::Vec2 at) {
    return crossFloor(level, at, {0.5f, 0.5f}, 0, "startCross");
}

void startOrbit(LevelScene& level) {
    eng::DisplayObject* cup = level.object("cup");
    startHazardSpin(level, {cup}, HazardSpin{kOrbitTurn, kOrbitTurnMs, true, ""});
    startPieceSpin(level, level.object("crossFloor"), kOrbitTurn, kOrbitTurnMs);
    // A missing cup casts to null and is skipped here, just as the two spin calls skip a missing
    // object.
    if (auto* s = dynamic_cast<eng::Sprite*>(cup)) s->play();
}

}  // namespace game
