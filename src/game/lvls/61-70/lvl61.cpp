// Level 61: four levers in the corners of a ring, each touch pressing or
// releasing some of the others. Levers 1, 2 and 4 down with 3 up drop the
// box from the flower in the middle.
#include <array>

#include "game/lvls/61-70/academic.h"
#include "game/lvls/families/cover_box.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/lever_switch.h"
#include "game/lvls/families/puzzle_lever.h"

namespace game {

namespace {

// Lever k stands on base k; the bases of levers 1 and 4 are laid crosswise.
constexpr std::array<std::array<eng::Vec2, 2>, 4> kLevers = {{
    {{{14, 72}, {290, 380}}},
    {{{290, 72}, {290, 72}}},
    {{{14, 380}, {14, 380}}},
    {{{290, 380}, {14, 72}}},
}};

bool isPressed(LevelScene& level, int k) { return leverPressed(level, k); }

// The touched lever goes down with the switch sound, if it is up.
bool pressTouched(LevelScene& level, int k) {
    if (isPressed(level, k)) return false;
    setPuzzleLever(level, k, true);
    playSwitchSound(level);
    return true;
}

void pressIfReleased(LevelScene& level, int k) {
    if (!isPressed(level, k)) setPuzzleLever(level, k, true);
}

void releaseIfPressed(LevelScene& level, int k) {
    if (isPressed(level, k)) setPuzzleLever(level, k, false);
}

void checkSwitchGoal(LevelScene& level) {
    if (isPressed(level, 1) && isPressed(level, 2) && !isPressed(level, 3) && isPressed(level, 4)) dropBox(level);
}

void touchLever(LevelScene& level, int k) {
    switch (k) {
        case 1:
            pressTouched(level, 1);
            pressIfReleased(level, 4);
            releaseIfPressed(level, 2);
            break;
        case 2:
            pressTouched(level, 2);
            releaseIfPressed(level, 1);
            releaseIfPressed(level, 3);
            return;  // lever 2 runs no goal test
        case 3:
            pressTouched(level, 3);
            releaseIfPressed(level, 1);
            releaseIfPressed(level, 4);
            break;
        case 4:
            if (pressTouched(level, 4)) setPuzzleLever(level, 1, !isPressed(level, 1));
            releaseIfPressed(level, 3);
            break;
    }
    checkSwitchGoal(level);
}

}  // namespace

LevelDef academicLevel61() {
    LevelDef def = academicPuzzleLevel(61, "Level 61: Sophisticated Switches", {80, 210}, {160, 222}, {160, 240},
                                       0.5f);
    def.onBuild.belowPath += [](LevelScene& level) { puzzlePicture(level, "p61.png", {320, 480}, {160, 250}); };
    def.onBuild.belowGoal += [](LevelScene& level) {
        coverBox(level, {160, 240});
        for (int k = 1; k <= 4; ++k) puzzleLever(level, {k, kLevers[k - 1][1], kLevers[k - 1][0]});
    };
    // Matched by identity: every lever contact, at both ends, is the lever's
    // and never a path contact.
    for (int k = 1; k <= 4; ++k) {
        ContactBranch b{
            .object = puzzleLeverName(k),
            .action = [k](LevelScene& level, const eng::CollisionEvent&) { touchLever(level, k); },
        };
        def.contactBranches.push_back(b);
    }
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
