// Level 68: two numbers at the top, each with a knob down and a knob up;
// set them to 1 and 8 and the box drops from the flower. Played freely
// inside the screen edges.
#include <array>

#include "game/lvls/61-70/academic.h"
#include "game/lvls/families/cover_box.h"
#include "game/lvls/families/knob_control.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

struct Dial {
    KnobDef knob;
    int side;  // 0 left number, 1 right number
    int dir;   // the step, and the knob's turn
};

const std::array<Dial, 4>& dials() {
    static const std::array<Dial, 4> d = {{
        {{{46, 66}, "knob1", "knob1"}, 0, -1},
        {{{86, 66}, "knob2", "knob2"}, 0, +1},
        {{{234, 66}, "knob3", "knob1"}, 1, +1},
        {{{274, 66}, "knob4", "knob2"}, 1, -1},
    }};
    return d;
}

constexpr const char* kNumberNames[2] = {"leftNumberText", "rightNumberText"};

struct Numbers {
    int value[2] = {0, 0};
};

void checkNumbers(LevelScene& level) {
    const Numbers& n = level.local<Numbers>();
    if (n.value[0] == 1 && n.value[1] == 8) dropBox(level);
}

void stepNumber(LevelScene& level, const Dial& d) {
    int& value = level.local<Numbers>().value[d.side];
    value += d.dir;
    turnKnob(level, level.object(d.knob.keepAs), d.dir);
    if (auto* text = dynamic_cast<eng::Text*>(level.object(kNumberNames[d.side]))) text->setText(std::to_string(value));
    checkNumbers(level);
}

void numberText(LevelScene& level, int side, float x) {
    eng::TextDef td{.text = "0", .x = x, .y = 66, .width = 260, .fontSize = 22};
    eng::Text* text = level.engine->display.newText(level.group(), td);
    text->setFillColor(0.3f, 0.3f, 0.3f);
    level.keep(kNumberNames[side], text);
}

}  // namespace

LevelDef academicLevel68() {
    LevelDef def = academicPuzzleLevel(68, "Level 68: Entangled Enigma", {250, 130}, {250, 425}, {160, 270}, 0.2f);
    freePlay(def, /*keepPathBody=*/true);
    def.onBuild.belowGoal += [](LevelScene& level) {
        coverBox(level, {250, 440});
        puzzlePicture(level, "p68.png", {283, 392}, {160, 240});
        for (const Dial& d : dials()) knobControl(level, d.knob);
        numberText(level, 0, 133);
        numberText(level, 1, 186);
    };
    for (const Dial& d : dials())
        def.contactBranches.push_back(
            knobBranch(d.knob, [&d](LevelScene& level, const eng::CollisionEvent&) { stepNumber(level, d); }));
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
