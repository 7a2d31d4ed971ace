// Level 66: two knob pairs set the two hands of a clock, a twelfth of a
// turn per touch; half past two drops the box from the flower. Knob
// contacts count as path.
#include <array>

#include "game/lvls/61-70/academic.h"
#include "game/lvls/families/cover_box.h"
#include "game/lvls/families/knob_control.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

constexpr eng::Vec2 kPivot{230, 270};

struct HandKnob {
    KnobDef knob;
    bool large;  // the large hand's pair, else the small hand's
    int dir;
};

const std::array<HandKnob, 4>& handKnobs() {
    static const std::array<HandKnob, 4> k = {{
        {{{29, 80}, "knob1", "knob1"}, true, -1},
        {{{104, 80}, "knob2", "knob2"}, true, +1},
        {{{29, 285}, "knob3", "knob1"}, false, -1},
        {{{104, 285}, "knob4", "knob2"}, false, +1},
    }};
    return k;
}

struct Clock {
    int largeHandSteps = 0, smallHandSteps = 0;  // from 12 o'clock, clockwise
};

void checkClock(LevelScene& level) {
    Clock& c = level.local<Clock>();
    if (c.smallHandSteps == 12 || c.smallHandSteps == -12) c.smallHandSteps = 0;
    if (c.largeHandSteps == 12 || c.largeHandSteps == -12) c.largeHandSteps = 0;
    const bool small = c.smallHandSteps == 2 || c.smallHandSteps == -10;
    const bool large = c.largeHandSteps == 6 || c.largeHandSteps == -6;
    if (small && large) dropBox(level);
}

void stepHand(LevelScene& level, bool large, int dir) {
    eng::TweenProps p;
    p.rotation = 30.f * dir;
    eng::TweenOpts o{.time = 1000, .delta = true};
    level.engine->tweens.to(level.object(large ? "largeHand" : "smallHand"), p, o);
    Clock& c = level.local<Clock>();
    (large ? c.largeHandSteps : c.smallHandSteps) += dir;
    checkClock(level);
}

void hand(LevelScene& level, const char* name, float length) {
    eng::DisplayObject* h = level.engine->display.newImage(level.group(), academicArt((std::string(name) + ".png").c_str()),
                                                           5, length);
    h->anchorX = 0.5f;
    h->anchorY = 1;
    h->x = kPivot.x;
    h->y = kPivot.y;
    level.keep(name, h);
}

}  // namespace

LevelDef academicLevel66() {
    LevelDef def = academicPuzzleLevel(66, "Level 66: Strenuous Solution", {129, 240}, {129, 390}, {72, 266}, 0.5f);
    def.dispatchForm = DispatchForm::PathFirst;
    def.onBuild.belowGoal += [](LevelScene& level) {
        coverBox(level, {129, 406});
        puzzlePicture(level, "p4.png", {82, 164}, {234, 128});
        for (const HandKnob& k : handKnobs()) knobControl(level, k.knob);
        hand(level, "largeHand", 86);
        hand(level, "smallHand", 70);
    };
    // After the path steps of the same event; the box still kills there.
    for (const HandKnob& k : handKnobs())
        def.contactBranches.push_back(knobBranch(
            k.knob,
            [&k](LevelScene& level, const eng::CollisionEvent&) {
                turnKnob(level, level.object(k.knob.keepAs), k.dir);
                stepHand(level, k.large, k.dir);
            },
            BranchPlace::AfterObjectKills));
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
