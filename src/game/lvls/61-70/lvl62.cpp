// Level 62: five levers in a row, pressed in one hidden order. A series is
// five presses, one on each lever; after the fifth they all spring back,
// and only the series 1, 2, 3, 4, 5 drops the box from the flower.
#include <array>

#include "game/lvls/61-70/academic.h"
#include "game/lvls/families/cover_box.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/lever_switch.h"
#include "game/lvls/families/puzzle_lever.h"

namespace game {

namespace {

constexpr float kRowY = 142;
// Lever k's foot and base x; left to right the levers stand 3, 1, 5, 2, 4.
constexpr std::array<float, 5> kLeverX = {92, 220, 28, 284, 156};
constexpr std::array<float, 5> kBaseX = {28, 92, 156, 220, 284};

struct Sequence {
    int unlockStep = 0;  // how far the order 1 to 5 has been followed
    int pressCount = 0;  // presses in this series
};

void releaseLevers(LevelScene& level) {
    for (int k = 1; k <= 5; ++k) markPuzzleLever(level, k, false);
}

void checkSequence(LevelScene& level) {
    Sequence& s = level.local<Sequence>();
    eng::Console& console = level.engine->console;
    console.print("unlock =" + std::to_string(s.unlockStep));
    console.print(leverPressed(level, 1) ? "true" : "false");
    if (s.unlockStep == 5) dropBox(level);
    if (s.pressCount != 5) return;
    // Every lever stays down a while, then swings back; the flags clear at
    // the end of lever 1's swing, so no press lands meanwhile.
    for (int k = 1; k <= 5; ++k) {
        std::function<void()> done;
        if (k == 1) done = level.guarded([&level] { releaseLevers(level); });
        turnTo(level, level.object(puzzleLeverName(k)), kLeverReleased, 1000, 3000, done);
    }
    s.unlockStep = 0;
    s.pressCount = 0;
}

void pressLever(LevelScene& level, int n) {
    if (leverPressed(level, n)) return;
    setPuzzleLever(level, n, true);
    playSwitchSound(level);
    Sequence& s = level.local<Sequence>();
    ++s.pressCount;
    if (s.unlockStep == n - 1) s.unlockStep = n;
    checkSequence(level);
}

}  // namespace

LevelDef academicLevel62() {
    LevelDef def = academicPuzzleLevel(62, "Level 62: Perplexing Patterns", {59, 210}, {155, 408}, {160, 290}, 0.5f);
    def.dispatchForm = DispatchForm::PathFirst;
    def.onBuild.belowPath += [](LevelScene& level) { puzzlePicture(level, "p62.png", {320, 480}, {160, 290}); };
    def.onBuild.belowGoal += [](LevelScene& level) {
        coverBox(level, {157, 423});
        for (int k = 1; k <= 5; ++k)
            puzzleLever(level, {k, {kLeverX[k - 1], kRowY}, {kBaseX[k - 1], kRowY}, 0.8f});
    };
    // After the whole dispatch: a lever contact is a path contact too.
    for (int k = 1; k <= 5; ++k) {
        ContactBranch b{
            .object = puzzleLeverName(k),
            .phase = BranchPhase::BeganOnly,
            .place = BranchPlace::AfterDispatch,
            .action = [k](LevelScene& level, const eng::CollisionEvent&) { pressLever(level, k); },
        };
        def.contactBranches.push_back(b);
    }
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
