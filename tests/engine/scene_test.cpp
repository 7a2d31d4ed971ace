/*
 * Drives scene changes on a headless engine and checks the order of lifecycle calls, the fades,
 * caching, removal and the cleanup of what a scene created. The shared fixture registers three
 * scenes that write their events into one log; a test typically enters a scene, clears the log,
 * requests a change and compares the log with an exact list. Requests only start a change, and the
 * test kit has to step frames to carry it through, so they are followed by a frame count or a
 * wait. Tests that need more than logging register scene types of their own and hand them pointers
 * to local counters before create runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/testkit.h"

using namespace eng;

namespace {

using Log = std::vector<std::string>;

// Writes every lifecycle call to a shared log as "<id>.<event>".
class Recorder : public Scene {
public:
    explicit Recorder(Log& log) : log_(log) {}
    // The factories pass no id, so the names in the log rely on the engine having set it before
    // create runs.
    void create() override { log_.push_back(id + ".create"); }
    void show(Phase p) override { log_.push_back(id + (p == Phase::Will ? ".show.will" : ".show.did")); }
    void hide(Phase p) override { log_.push_back(id + (p == Phase::Will ? ".hide.will" : ".hide.did")); }
    void destroy() override { log_.push_back(id + ".destroy"); }

private:
    Log& log_;
};

struct SceneFixture : ::testing::Test {
    Log log;  // outlives the engine, whose shutdown still writes to it
    // One count for the load callbacks of all scenes together, not one per scene.
    int loads = 0;
    // Members are destroyed in reverse order, so the kit, which refers to the engine, goes before
    // it.
    Engine e{headlessConfig()};
    TestKit kit{e};

    void SetUp() override {
        // The first lambda builds an instance and may run again for the same id; the second is the
        // load callback, which runs once per id however often the scene is rebuilt.
        for (const char* id : {"a", "b", "c"})
            e.scenes.add(id, [this] { return std::make_unique<Recorder>(log); }, [this] { ++loads; });
    }
    // Change scene and run frames until the change is over.
    void go(const std::string& id, Transition t = {}) {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(e.scenes.gotoScene(id, t));
        ASSERT_TRUE(kit.waitForScene(id));
    }
};

struct TransitionCase {
    const char* name;
    Transition t;
    int frames;  // frames from the change's start to hide(Did)
};

// Frames are 1/60 s, so a 500 ms effect lasts 30 frames. The new scene is created and both scenes
// get their Will calls in the first frame, while the Did calls wait for the effect to end.
TEST_F(SceneFixture, ChangeRunsLifecycleInOrderThroughEveryEffect) {
    const TransitionCase cases[] = {
        {"none", {Effect::None, 0}, 0},
        {"crossFade", {Effect::CrossFade, 500}, 30},
        {"fade", {Effect::Fade, 500}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        e.scenes.recycleOnSceneChange = true;  // b is built afresh every round
        go("a");
        log.clear();
        ASSERT_TRUE(e.scenes.gotoScene("b", c.t));
        kit.frames(1);
        const Log started{"b.create", "a.hide.will", "b.show.will"};
        // Without an effect the single frame above starts and finishes the change, so there is no
        // halfway state to check.
        if (c.frames > 0) {
            EXPECT_EQ(log, started);
            EXPECT_TRUE(e.scenes.inTransition());
            // The starting frame plus 29 more leave the change one frame short of its end; the
            // next one is the 30th after the start and completes it.
            kit.frames(c.frames - 1);
            EXPECT_EQ(log, started) << "hidden before the transition ended";
            kit.frames(1);
        }
        // The old scene is hidden and destroyed before the new one gets show(Did). a.destroy is in
        // the list only because recycling is on.
        const Log whole{"b.create", "a.hide.will", "b.show.will", "a.hide.did", "a.destroy", "b.show.did"};
        EXPECT_EQ(log, whole);
        EXPECT_FALSE(e.scenes.inTransition());
        EXPECT_EQ(e.scenes.current(), "b");
        EXPECT_EQ(e.scenes.previous(), "a");
    }
}

TEST_F(SceneFixture, TransitionFadesTheViewsNotTheirAlpha) {
    go("a");
    // Read again after the loop, which works because left scenes are cached by default; recycling
    // would destroy a together with its view.
    Group* a = e.scenes.find("a")->view;
    struct Probe {
        Effect effect;
        int frame;  // of 60 in a 1000 ms change
        float out, in;
    };
    // CrossFade moves both scenes at once: at frame 15 of 60 the old one is at 1 - 15/60 = 0.75
    // and the new one at 0.25. Fade uses the first half for leaving and the second for entering:
    // at frame 15 the old one is at 1 - 15/30 = 0.5, at frame 45 the new one is at (45 - 30)/30 =
    // 0.5.
    const Probe probes[] = {
        {Effect::CrossFade, 15, 0.75f, 0.25f}, {Effect::CrossFade, 45, 0.25f, 0.75f},
        {Effect::Fade, 15, 0.5f, 0.f},         {Effect::Fade, 45, 0.f, 0.5f},
    };
    const char* next = "b";
    for (const auto& p : probes) {
        ASSERT_TRUE(e.scenes.gotoScene(next, {p.effect, 1000}));
        // The extra frame starts the change at progress zero, so p.frame counts from there.
        kit.frames(1 + p.frame);
        Group* leaving = e.scenes.find(e.scenes.previous())->view;
        Group* entering = e.scenes.currentScene()->view;
        EXPECT_NEAR(e.display.sceneFade(leaving), p.out, 0.02f);
        EXPECT_NEAR(e.display.sceneFade(entering), p.in, 0.02f);
        EXPECT_FLOAT_EQ(entering->alpha, 1);
        ASSERT_TRUE(kit.waitForScene(next));
        EXPECT_FLOAT_EQ(e.display.sceneFade(entering), 1);
        // The target alternates, so each round leaves the scene that the last one entered.
        next = next[0] == 'b' ? "a" : "b";
    }
    EXPECT_FLOAT_EQ(a->alpha, 1);
}

struct ReentryCase {
    const char* name;
    bool recycle, removeA;
    int creates;  // of a, after a -> b -> a
    bool recycleAfterLeaving = false;  // the setting comes on while a waits cached
};

TEST_F(SceneFixture, LeftSceneIsCachedUnlessRecycledOrRemoved) {
    const ReentryCase cases[] = {
        {"cached", false, false, 1},
        {"recycled", true, false, 2},
        {"removed", false, true, 2},
        {"cached, then recycling switched on", false, false, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own log and engine, so counts start at zero and no cached scene
        // carries over. The log is declared first because it must outlive the engine.
        Log l;
        Engine eng(headlessConfig());
        TestKit k(eng);
        for (const char* id : {"a", "b"}) eng.scenes.add(id, [&l] { return std::make_unique<Recorder>(l); });
        eng.scenes.recycleOnSceneChange = c.recycle;
        eng.scenes.gotoScene("a");
        k.waitForScene("a");
        eng.scenes.gotoScene("b", {Effect::CrossFade, 200});
        k.waitForScene("b");
        if (c.removeA) eng.scenes.removeScene("a");
        // In the last case a is created twice in the end, but at this point it is still cached,
        // because recycling is not on yet.
        EXPECT_EQ(eng.scenes.find("a") != nullptr, c.creates == 1 || c.recycleAfterLeaving);
        if (c.recycleAfterLeaving) eng.scenes.recycleOnSceneChange = true;
        eng.scenes.gotoScene("a");
        k.waitForScene("a");
        EXPECT_EQ(std::count(l.begin(), l.end(), "a.create"), c.creates);
        // The instance on stage is still alive, so destroys trail creates by one: two creates mean
        // one destroy.
        EXPECT_EQ(std::count(l.begin(), l.end(), "a.destroy"), c.creates - 1);
        EXPECT_EQ(std::count(l.begin(), l.end(), "a.show.did"), 2);
    }
}

// Removing the current scene only marks it. The instance stays through the transition and goes
// right after its hide(Did); asking twice, or again once it is gone, adds no second destroy.
TEST_F(SceneFixture, RemovalOfSceneOnStageWaitsForItsHideAndHappensOnce) {
    go("a");
    e.scenes.removeScene("a");
    e.scenes.removeScene("a");
    kit.frames(3);
    ASSERT_NE(e.scenes.find("a"), nullptr) << "removed while on stage";
    log.clear();
    ASSERT_TRUE(e.scenes.gotoScene("b", {Effect::CrossFade, 500}));
    kit.frames(10);
    EXPECT_NE(e.scenes.find("a"), nullptr) << "removed during the transition";
    ASSERT_TRUE(kit.waitForScene("b"));
    EXPECT_EQ(e.scenes.find("a"), nullptr);
    e.scenes.removeScene("a");
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.destroy"), 1);
    const Log expected{"b.create", "a.hide.will", "b.show.will", "a.hide.did", "a.destroy", "b.show.did"};
    EXPECT_EQ(log, expected);
}

TEST_F(SceneFixture, FirstLoadRunsOncePerRunBeforeFirstCreate) {
    e.scenes.recycleOnSceneChange = true;
    // Negative means that d has not been built yet; later rebuilds leave the recorded value alone.
    int loadsSeenAtCreate = -1;
    e.scenes.add(
        "d",
        [&] {
            if (loadsSeenAtCreate < 0) loadsSeenAtCreate = loads;
            return std::make_unique<Recorder>(log);
        },
        [&] { ++loads; });
    // Recycling makes each of these five visits build a new instance, yet only two loads are
    // expected. d comes first, so its own load is the only one counted when its factory first
    // runs.
    for (const char* id : {"d", "a", "d", "a", "d"}) go(id);
    EXPECT_EQ(loads, 2);  // "d" and "a", once each
    EXPECT_EQ(loadsSeenAtCreate, 1);
}

TEST_F(SceneFixture, RequestsDuringAChangeAreIgnored) {
    go("a");
    EXPECT_TRUE(e.scenes.gotoScene("b", {Effect::CrossFade, 500}));
    EXPECT_FALSE(e.scenes.gotoScene("c")) << "second request while pending";
    kit.frames(5);
    EXPECT_FALSE(e.scenes.gotoScene("c")) << "request while running";
    ASSERT_TRUE(kit.waitForScene("b"));
    // If a refused request were queued instead of dropped, these frames would give c the chance to
    // start.
    kit.frames(5);
    EXPECT_EQ(e.scenes.current(), "b");
    EXPECT_EQ(std::count(log.begin(), log.end(), "c.create"), 0);
}

TEST_F(SceneFixture, InputIsDroppedWhileATransitionRuns) {
    go("a");
    int touches = 0;
    e.input.addTouchListener([&](const TouchEvent& t) { touches += t.phase == TouchPhase::Began; });
    e.scenes.gotoScene("b", {Effect::CrossFade, 500});
    // Two of the 30 frames have passed, so the tap lands inside the change.
    kit.frames(2);
    kit.tap(100, 100);
    EXPECT_EQ(touches, 0);
    ASSERT_TRUE(kit.waitForScene("b"));
    kit.tap(100, 100);
    EXPECT_EQ(touches, 1);
}

// A level that removes itself and is entered again gets a fresh instance,
// and nothing of the old one (its timers) outlives it.
TEST_F(SceneFixture, ReenteringARemovedCurrentSceneBuildsItAfresh) {
    struct Level : Recorder {
        using Recorder::Recorder;
        // Points at the test's counter and is set by the factory. The timer copies this pointer
        // rather than the scene's, so a timer that outlived its scene would show up as an extra
        // count instead of reading a destroyed object.
        int* fired = nullptr;
        void create() override {
            Recorder::create();
            engine->timers.after(300, [f = fired] { ++*f; });
        }
    };
    int fired = 0;
    e.scenes.add("lvl", [&] {
        auto s = std::make_unique<Level>(log);
        s->fired = &fired;
        return s;
    });
    go("lvl");
    // Part of the old timer's 300 ms passes but it does not fire. Had it survived the removal, it
    // would go off during the 500 ms change and make fired 2.
    kit.ms(100);
    log.clear();
    e.scenes.removeScene("lvl");
    ASSERT_TRUE(e.scenes.gotoScene("lvl", {Effect::CrossFade, 500}));
    ASSERT_TRUE(kit.waitForScene("lvl"));
    // Between two different scenes the new one is created first; here the old instance is hidden
    // and destroyed before its successor is created.
    const Log expected{"lvl.hide.will", "lvl.hide.did", "lvl.destroy", "lvl.create", "lvl.show.will",
                       "lvl.show.did"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(fired, 1) << "the new instance's timer must survive, the old one's must not";
}

TEST_F(SceneFixture, SceneRemovalEndsItsTimersTweensAndListeners) {
    int ticks = 0, frames = 0, touches = 0;
    Group* dot = nullptr;
    e.scenes.add("busy", [&] {
        struct Busy : Scene {
            int *ticks, *frames, *touches;
            Group** dot;
            void create() override {
                *dot = engine->display.newGroup(view);
                engine->timers.every(100, [t = ticks] { ++*t; });
                engine->frameListeners.add("spin", [f = frames] { ++*f; });
                TweenProps to;
                to.x = 300;
                TweenOpts opts;
                // Longer than the roughly 800 ms the test runs, so the tween cannot end by itself
                // and a count of zero means that the removal ended it.
                opts.time = 2000;
                engine->tweens.to(*dot, to, opts);
                engine->input.addTouchListener([t = touches](const TouchEvent&) { ++*t; });
            }
        };
        auto s = std::make_unique<Busy>();
        s->ticks = &ticks, s->frames = &frames, s->touches = &touches, s->dot = &dot;
        return s;
    });
    go("busy");
    kit.ms(300);
    go("a");
    e.scenes.removeScene("busy");
    // The scene is cached off stage, so its removal takes effect at once and the counts must stand
    // still from here.
    const int t = ticks, f = frames;
    kit.ms(500);
    kit.tap(10, 10);
    EXPECT_EQ(ticks, t);
    EXPECT_EQ(frames, f);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(e.tweens.count(), 0u);
    EXPECT_EQ(e.input.listenerCount(), 0u);
}

TEST_F(SceneFixture, UnknownIdsUseTheFallbackOrAreRefused) {
    EXPECT_FALSE(e.scenes.gotoScene("nowhere"));
    e.scenes.setFallback([this](const std::string& id) -> SceneFactory {
        // Searching from position 0 only makes this a prefix test. A null factory means the id
        // stays unknown and the request is refused.
        if (id.rfind("lvls.", 0) != 0) return nullptr;
        return [this] { return std::make_unique<Recorder>(log); };
    });
    EXPECT_FALSE(e.scenes.gotoScene("nowhere"));
    go("lvls.1-10.lvl3");
    EXPECT_EQ(log.front(), "lvls.1-10.lvl3.create");
}

TEST_F(SceneFixture, HandlersRunWithTheirSceneAsContext) {
    std::vector<std::string> seen;
    struct Ctx : Scene {
        std::vector<std::string>* seen;
        void create() override {
            seen->push_back(engine->scenes.context());
            seen->push_back(engine->display.newGroup(view)->ownerScene());
            // Captures the scene itself, which is still alive when the timer runs because leaving
            // the stage only caches it.
            engine->timers.after(50, [this] { seen->push_back(engine->scenes.context()); });
        }
    };
    e.scenes.add("ctx", [&] {
        auto s = std::make_unique<Ctx>();
        s->seen = &seen;
        return s;
    });
    go("ctx");
    go("a");
    kit.ms(100);
    // In order: the context during create, the owner of a group made there, and the context inside
    // the timer callback.
    const std::vector<std::string> expected{"ctx", "ctx", "ctx"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(e.scenes.context(), "");
}

}  // namespace

namespace {

// A cached scene off stage takes no taps, not even on its invisible but
// hit-testable pads.
TEST_F(SceneFixture, CachedSceneOffStageTakesNoTaps) {
    int taps = 0;
    struct Grid : Scene {
        int* taps;
        void create() override {
            Rect* pad = engine->display.newRect(view, 160, 240, 100, 100);
            pad->alpha = 0;
            pad->isHitTestable = true;
            pad->onTap = [t = taps](const TapEvent&) { return ++*t, true; };
        }
    };
    e.scenes.add("grid", [&] {
        auto s = std::make_unique<Grid>();
        s->taps = &taps;
        return s;
    });
    go("grid");
    kit.tap(160, 240);
    go("a");
    kit.tap(160, 240);
    // Shows that the second tap was missed because the scene is off stage, not because it was
    // destroyed. Of the three taps, the two made on stage count.
    EXPECT_NE(e.scenes.find("grid"), nullptr);
    go("grid");
    kit.tap(160, 240);
    EXPECT_EQ(taps, 2);
}

}  // namespace
