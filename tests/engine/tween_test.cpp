// Tweens driven by a fixed clock, without an engine.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/display.h"
#include "engine/tween.h"

namespace {

using eng::Ease;
using eng::TweenOpts;
using eng::TweenProps;

constexpr float kFrame = 1000.0f / 60;

struct TweenTest : ::testing::Test {
    eng::Display display;
    eng::Tweens tweens;
    eng::Rect* box = display.newRect(nullptr, 0, 0, 10, 10);
    double now = 0;

    // Step at a fixed frame rate up to `t` (inclusive of a frame landing on it).
    void runTo(double t, double dt = kFrame) {
        while (now + dt <= t + 1e-9) {
            now += dt;
            tweens.step(static_cast<float>(now));
        }
    }
    void stepAt(double t) {
        now = t;
        tweens.step(static_cast<float>(t));
    }
};

TEST(Easing, EndPointsAndShape) {
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(eng::ease(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(eng::ease(static_cast<Ease>(e), 1.0f), 1.0f);
    }
    struct Case { Ease e; float t, want; };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InExpo, 0.5f, 1.0f / 32},
        {Ease::InExpo, 0.9f, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 1 - eng::ease(Ease::InOutSine, 0.75f)},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.e));
        EXPECT_NEAR(eng::ease(c.e, c.t), c.want, 1e-5);
    }
    EXPECT_LT(eng::ease(Ease::InBack, 0.2f), 0.0f);   // pulls back first
    EXPECT_GT(eng::ease(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST_F(TweenTest, ValuesAtCheckpoints) {
    struct Case { Ease e; float time, delay, at, want; };
    const Case cases[] = {
        {Ease::Linear, 1000, 0, 250, 25},
        {Ease::Linear, 1000, 0, 1000, 100},
        {Ease::Linear, 1000, 0, 1700, 100},
        {Ease::InOutSine, 1000, 0, 500, 50},
        {Ease::InExpo, 1000, 0, 500, 100.0f / 32},
        {Ease::Linear, 1000, 400, 400, 0},
        {Ease::Linear, 1000, 400, 900, 50},
        {Ease::Linear, 0, 0, 0, 100},  // no time: there at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << int(c.e) << " at " << c.at);
        eng::Rect* r = display.newRect(nullptr, 0, 0, 4, 4);
        eng::Tweens tw;
        tw.step(0);
        int done = 0;
        tw.to(r, {.x = 100}, {.time = c.time, .delay = c.delay, .easing = c.e, .onComplete = [&] { ++done; }});
        for (float t = 0; t <= c.at; t += 50) tw.step(t);
        EXPECT_NEAR(r->x, c.want, 1e-3);
        EXPECT_EQ(done, c.at >= c.delay + c.time ? 1 : 0);
    }
}

TEST(Tweens, FrameExactTimesDoNotDependOnTheClock) {
    // A 100 ms tween (6 frames) reaches its end value and completes on the
    // same frame after its start however long the game has run; so does
    // one delayed by 100 ms, 12 frames after.
    const long starts[] = {0, 1, 4, 7, 11, 60000, 90001};
    for (long start : starts) {
        eng::Display display;
        eng::Tweens tweens;
        eng::Rect* box = display.newRect(nullptr, 0, 0, 10, 10);
        auto at = [](long f) { return f * 1000.0 / 60; };  // the engine's game time
        long f = start;
        tweens.step(at(f));
        long done = -1, delayedDone = -1, atEnd = -1;
        tweens.to(box, {.x = 100}, {.time = 100, .onComplete = [&] { done = f - start; }});
        tweens.to(nullptr, {}, {.time = 100, .delay = 100,
                                .onComplete = [&] { delayedDone = f - start; }});
        while (f < start + 20) {
            tweens.step(at(++f));
            if (atEnd < 0 && box->x == 100) atEnd = f - start;
        }
        EXPECT_EQ(done, 6) << "start frame " << start;
        EXPECT_EQ(atEnd, 6) << "start frame " << start;
        EXPECT_EQ(delayedDone, 12) << "start frame " << start;
    }
}

TEST_F(TweenTest, DefaultTimeIsHalfASecond) {
    tweens.step(0);
    tweens.to(box, {.alpha = 0});
    stepAt(250);
    EXPECT_NEAR(box->alpha, 0.5f, 1e-5);
    stepAt(500);
    EXPECT_EQ(box->alpha, 0.0f);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, AllPropertiesAndGroupAlpha) {
    eng::Group* g = display.newGroup(nullptr);
    tweens.step(0);
    tweens.to(box, {.x = 10, .y = 20, .rotation = 90, .xScale = 2, .yScale = 3, .alpha = 0.5f}, {.time = 100});
    tweens.to(g, {.alpha = 0}, {.time = 100});
    stepAt(100);
    EXPECT_EQ(box->x, 10);
    EXPECT_EQ(box->y, 20);
    EXPECT_EQ(box->rotation, 90);
    EXPECT_EQ(box->xScale, 2);
    EXPECT_EQ(box->yScale, 3);
    EXPECT_EQ(box->alpha, 0.5f);
    EXPECT_EQ(g->alpha, 0);
}

// Relative and delayed tweens take their start values when their motion
// begins: a move made during the delay counts.
TEST_F(TweenTest, RelativeAndDelayedStartWhereTheObjectIs) {
    struct Case { bool delta; float delay; float want; };
    const Case cases[] = {
        {true, 0, 110},     // 10 + 100
        {true, 500, 150},   // moved to 50 during the delay, + 100
        {false, 500, 100},  // absolute target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta << " delay " << c.delay);
        eng::Rect* r = display.newRect(nullptr, 10, 0, 4, 4);
        eng::Tweens tw;
        tw.step(0);
        tw.to(r, {.x = 100}, {.time = 1000, .delay = c.delay, .delta = c.delta});
        tw.step(300);
        if (c.delay > 0) {
            EXPECT_EQ(r->x, 10);  // waiting: untouched
            r->x = 50;
        }
        tw.step(c.delay + 500);
        if (c.delay > 0) {
            EXPECT_NEAR(r->x, c.delta ? 100 : 75, 1e-4);
        }
        tw.step(c.delay + 1000);
        EXPECT_EQ(r->x, c.want);
    }
}

TEST_F(TweenTest, CancelKeepsValueNeverCompletesAndSparesOthers) {
    enum By { Id, Tag, Scene, Object, All };
    for (By by : {Id, Tag, Scene, Object, All}) {
        SCOPED_TRACE(int(by));
        eng::Rect* a = display.newRect(nullptr, 0, 0, 4, 4);
        eng::Rect* b = display.newRect(nullptr, 0, 0, 4, 4);
        eng::Tweens tw;
        std::string scene = "level";
        tw.ownerContext = [&] { return scene; };
        tw.step(0);
        int doneA = 0, doneB = 0;
        eng::TweenId ia = tw.to(a, {.x = 100}, {.time = 1000, .tag = "kill this", .onComplete = [&] { ++doneA; }});
        scene = "winning";
        tw.to(b, {.x = 100}, {.time = 1000, .tag = "killThis", .onComplete = [&] { ++doneB; }});
        tw.step(400);
        switch (by) {
        case Id: tw.cancel(ia); break;
        case Tag: tw.cancelTag("kill this"); break;
        case Scene: tw.cancelScene("level"); break;
        case Object: tw.cancelObject(a); break;
        case All: tw.cancelAll(); break;
        }
        EXPECT_FALSE(tw.running(ia));
        tw.step(1000);
        tw.step(1100);
        EXPECT_EQ(a->x, 40);
        EXPECT_EQ(doneA, 0);
        EXPECT_EQ(b->x, by == All ? 40 : 100);
        EXPECT_EQ(doneB, by == All ? 0 : 1);
    }
}

TEST_F(TweenTest, RemovedObjectDropsItsTweensSilently) {
    tweens.step(0);
    int done = 0;
    tweens.to(box, {.x = 100}, {.time = 100, .onComplete = [&] { ++done; }});
    tweens.step(50);
    box->removeSelf();
    display.collectGarbage();
    tweens.step(100);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, TweenOfNothingWaitsThenCompletes) {
    tweens.step(0);
    int done = 0;
    tweens.to(box, {}, {.time = 300, .onComplete = [&] { ++done; }});
    tweens.to(nullptr, {}, {.time = 300, .onComplete = [&] { ++done; }});
    stepAt(290);
    EXPECT_EQ(done, 0);
    stepAt(300);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(box->x, 0);
}

// Two tweens on one property: the one started last sets it; when it ends
// the older one goes on along its own curve.
TEST_F(TweenTest, LatestStartedSetsTheProperty) {
    tweens.step(0);
    tweens.to(box, {.x = 100}, {.time = 2000});
    stepAt(500);
    EXPECT_EQ(box->x, 25);
    tweens.to(box, {.x = -50}, {.time = 500});  // from 25 to -50
    stepAt(750);
    EXPECT_NEAR(box->x, -12.5f, 1e-4);
    stepAt(1000);
    EXPECT_EQ(box->x, -50);
    stepAt(1500);
    EXPECT_EQ(box->x, 75);  // the older tween's own curve
    stepAt(2000);
    EXPECT_EQ(box->x, 100);
}

TEST_F(TweenTest, RepeatedFallEndsTheLastCallsTimeAfterIt) {
    // Each call restarts the fall from where the box is; it lands 2000 ms
    // after the last one and never earlier.
    tweens.step(0);
    for (double t : {0.0, 500.0, 1200.0}) {
        runTo(t, 10);
        tweens.to(box, {.y = 600, .rotation = 35}, {.time = 2000});
    }
    runTo(3190, 10);
    EXPECT_LT(box->y, 600);
    runTo(3200, 10);
    EXPECT_EQ(box->y, 600);
    EXPECT_EQ(box->rotation, 35);
}

TEST_F(TweenTest, OverlappingRelativeTurnsNeverAdd) {
    // 25 turns of -359 over 25 s, one started every second: the object
    // turns at one turn's rate throughout and ends where the last says.
    tweens.step(0);
    const double rate = 359.0 / 25000;
    float lastStart = 0;
    for (int i = 0; i < 25; ++i) {
        runTo(i * 1000.0, 10);
        lastStart = box->rotation;
        tweens.to(box, {.rotation = -359}, {.time = 25000, .delta = true});
    }
    EXPECT_NEAR(box->rotation, -24000 * rate, 1e-2);
    runTo(49000, 10);
    EXPECT_EQ(box->rotation, lastStart - 359);
    EXPECT_NEAR(box->rotation, -49000 * rate, 1e-2);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, DelayedTweenTakesOverWhenItsMotionBegins) {
    // A return with a long delay wins over an opening started after it was
    // made but before its delay ran out.
    tweens.step(0);
    tweens.to(box, {.x = 0}, {.time = 500, .delay = 2000});  // the return
    stepAt(1000);
    tweens.to(box, {.x = 100}, {.time = 2000});  // the opening
    stepAt(2000);
    EXPECT_EQ(box->x, 50);
    stepAt(2250);
    EXPECT_EQ(box->x, 25);  // the return drives it from 50
    stepAt(2500);
    EXPECT_EQ(box->x, 0);
    stepAt(3000);
    EXPECT_EQ(box->x, 100);  // the opening finishes along its own curve
}

TEST_F(TweenTest, ChainedLegStartsAtTheEndOfThePrevious) {
    // Legs made at once with growing delays: each takes the end of the one
    // before as its start, so relative legs add up exactly.
    tweens.step(0);
    for (int i = 0; i < 4; ++i) tweens.to(box, {.x = 10}, {.time = 100, .delay = 100.0f * i, .delta = true});
    runTo(1000);
    EXPECT_EQ(box->x, 40);
}

TEST_F(TweenTest, SpinLoopFromCompletions) {
    // Re-issued from its own completion: each turn starts in the frame the
    // last one ended and first moves in the next; ten turns add 3590.
    int turns = 0;
    std::function<void()> spin = [&] {
        if (turns++ == 10) return;
        tweens.to(box, {.rotation = 359}, {.time = 4000, .delta = true, .onComplete = spin});
    };
    tweens.step(0);
    spin();
    runTo(60000);
    EXPECT_EQ(turns, 11);
    EXPECT_EQ(box->rotation, 3590);
}

TEST_F(TweenTest, CompletionsRunAfterAllWritesInStartOrder) {
    eng::Rect* other = display.newRect(nullptr, 0, 0, 4, 4);
    std::vector<std::string> seen;
    tweens.step(0);
    tweens.to(box, {.x = 100}, {.time = 200, .onComplete = [&] {
        seen.push_back("box x " + std::to_string(int(other->x)));
        // A leg made here waits for the next frame, even with no time.
        tweens.to(box, {.x = 5}, {.time = 0, .delta = true, .onComplete = [&] { seen.push_back("leg"); }});
    }});
    tweens.to(other, {.x = 100}, {.time = 200, .onComplete = [&] { seen.push_back("other"); }});
    stepAt(200);
    EXPECT_EQ(seen, (std::vector<std::string>{"box x 100", "other"}));
    EXPECT_EQ(box->x, 100);
    stepAt(220);
    EXPECT_EQ(box->x, 105);
    EXPECT_EQ(seen.back(), "leg");
}

TEST_F(TweenTest, CompletionCancelsOneThatFinishedInTheSameFrame) {
    tweens.step(0);
    int second = 0;
    tweens.to(box, {}, {.time = 100, .onComplete = [&] { tweens.cancelTag("Spike"); }});
    tweens.to(box, {}, {.time = 100, .tag = "Spike", .onComplete = [&] { ++second; }});
    stepAt(100);
    EXPECT_EQ(second, 0);
}

TEST_F(TweenTest, OwnerIsTheSceneOfTheCompletion) {
    std::string context = "level";
    tweens.ownerContext = [&] { return context; };
    tweens.step(0);
    tweens.to(box, {}, {.time = 100, .onComplete = [&] {
        tweens.to(box, {.x = 100}, {.time = 1000});  // made while "menu" is the context
    }});
    context = "menu";
    stepAt(100);
    tweens.cancelScene("level");
    stepAt(500);
    EXPECT_EQ(box->x, 0);
}

}  // namespace
