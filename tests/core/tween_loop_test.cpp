/*
 * Runs chains of tween legs on a headless engine and checks how many legs have been issued and
 * where the objects end up. Each test fills a TweenLoopDef, starts it with tweenLoop and moves
 * time on through the test kit. Waits are set a little before or after the moment a leg should
 * begin, because time passes in whole frames. A last test covers the distance helper that the
 * follower test also uses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "testing/testkit.h"
#include "game/lvls/core/distance.h"
#include "game/lvls/families/tween_loop.h"

namespace {

using game::LegTarget;
using game::TweenLeg;
using game::TweenLoopDef;

// The engine is declared before the kit because members are built in that order and the kit is
// given the engine.
class TweenLoopTest : public ::testing::Test {
protected:
    TweenLoopTest() : e(eng::headlessConfig()), kit(e) {}
    eng::Rect* rect() { return e.display.newRect(&e.display.floating(), 0, 0, 10, 10); }
    static TweenLeg leg(float delay, float time) {
        TweenLeg l;
        l.delay = delay;
        l.time = time;
        return l;
    }
    eng::Engine e;
    eng::TestKit kit;
};

TEST_F(TweenLoopTest, LegsFollowEachOtherAndTheLastStartsTheFirst) {
    eng::Rect* r = rect();
    TweenLoopDef def;
    def.object = r;
    def.legs = {leg(900, 100), leg(800, 6000)};
    def.legs[0].to.x = 100;
    def.legs[1].to.x = 0;
    // Delays count as well as times: 900 + 100 + 800 + 6000 = 7800.
    EXPECT_EQ(game::tweenLoopCycle(def), 7800);
    game::TweenLoop loop = game::tweenLoop(e, def);
    EXPECT_EQ(loop.issued(), 1);
    kit.ms(990);
    EXPECT_EQ(loop.issued(), 1);
    kit.ms(20);
    EXPECT_EQ(loop.issued(), 2) << "the first leg ends 1000 ms after the loop is issued";
    EXPECT_FLOAT_EQ(r->x, 100);
    // The clock stands at 1010 ms, so this wait ends at 7820, just after the first cycle. The
    // third issue is the first leg again, still in its 900 ms delay, so x remains at 0.
    kit.ms(7800 - 1010 + 20);
    EXPECT_EQ(loop.issued(), 3);
    EXPECT_NEAR(r->x, 0, 0.01);
}

TEST_F(TweenLoopTest, RelativeLegsDriftByTheirSumEachCycle) {
    eng::Rect* r = rect();
    TweenLoopDef def;
    def.object = r;
    def.legs = {leg(0, 1000), leg(0, 1000)};
    def.legs[0].to.rotation = -872;
    def.legs[1].to.rotation = 950;
    // Relative legs add to the current angle: -872 + 950 leaves 78 per cycle of 2000 ms, so two
    // cycles give 156.
    for (TweenLeg& l : def.legs) l.relative = true;
    // The returned handle is dropped here, and the loop must go on without it.
    game::tweenLoop(e, def);
    kit.ms(4000 + 10);
    EXPECT_NEAR(r->rotation, 2 * 78, 2.0);
}

TEST_F(TweenLoopTest, CancellingOneTagLeavesOtherLoopsRunning) {
    eng::Rect* a = rect();
    eng::Rect* b = rect();
    eng::Rect* c = rect();
    auto make = [](eng::DisplayObject* o, const char* tag) {
        TweenLoopDef d;
        d.object = o;
        d.tag = tag;
        d.legs = {leg(0, 500), leg(0, 500)};
        d.legs[0].to.y = 50;
        d.legs[1].to.y = 0;
        return d;
    };
    game::TweenLoop la = game::tweenLoop(e, make(a, "phaseOne"));
    game::TweenLoop lb = game::tweenLoop(e, make(b, "killThis"));
    game::TweenLoop lc = game::tweenLoop(e, make(c, ""));
    kit.ms(250);
    e.tweens.cancelTag("phaseOne");
    float stopped = a->y;
    kit.ms(2000);
    EXPECT_EQ(a->y, stopped);
    // The cancel came at 250 ms, halfway through the first leg, so a second must never be issued.
    EXPECT_EQ(la.issued(), 1);
    // Legs of 500 ms begin at 0, 500, 1000, 1500 and 2000, which makes five by 2250 ms.
    EXPECT_GE(lb.issued(), 5);
    EXPECT_GE(lc.issued(), 5);
}

TEST_F(TweenLoopTest, AStartTimerCancelledBeforeItFiresIssuesNothing) {
    eng::Rect* r = rect();
    TweenLoopDef def;
    def.object = r;
    def.startDelay = 400;
    def.legs = {leg(0, 100)};
    def.legs[0].to.x = 80;
    game::TweenLoop late = game::tweenLoop(e, def);
    EXPECT_EQ(late.issued(), 0);
    kit.ms(420);
    EXPECT_EQ(late.issued(), 1);

    eng::Rect* q = rect();
    def.object = q;
    game::TweenLoop never = game::tweenLoop(e, def);
    // At 200 ms the start delay of 400 is still running, so the cancel has to stop the timer
    // itself, as there is no tween yet.
    kit.ms(200);
    never.cancel();
    kit.ms(1000);
    EXPECT_EQ(never.issued(), 0);
    EXPECT_EQ(q->x, 0);
}

// A follower leg reads its target from the followed object at every issue.
TEST_F(TweenLoopTest, AFollowerKeepsUpWithItsObject) {
    eng::Rect* boss = rect();
    eng::Rect* hat = rect();
    TweenLoopDef def;
    def.object = hat;
    def.legs = {leg(0, 10)};
    def.legs[0].to.x = LegTarget::follow(boss, LegTarget::Axis::X, -5);
    game::tweenLoop(e, def);
    eng::TweenProps p;
    p.x = 200;
    e.tweens.to(boss, p, {.time = 1000});
    // The boss arrives after 1000 ms; the extra 100 let the 10 ms legs read its final place and
    // bring the hat to 200 - 5 = 195.
    kit.ms(1100);
    EXPECT_NEAR(hat->x, 195, 0.5);
    EXPECT_NEAR(game::distanceBetween(*boss, *hat), 5, 0.5);
}

TEST(DistanceBetween, IsStraightLine) {
    EXPECT_FLOAT_EQ(game::distanceBetween(0, 0, 3, 4), 5);
    EXPECT_FLOAT_EQ(game::distanceBetween(10, 10, 10, 10), 0);
}

}  // namespace
