// Timers and per-frame listeners on a stepped clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/timer.h"

namespace {

// Game time of frame f, as the engine computes it.
float frameTime(long f) { return static_cast<float>(f * 1000.0 / 60); }

TEST(Timers, RepeatingCountsDoNotDrift) {
    // every(3000) made at the start: floor(T / 3000) runs after T ms, also
    // after a long run and on exact multiples.
    eng::Timers timers;
    timers.step(0);
    int runs = 0;
    timers.every(3000, [&] { ++runs; });
    struct Check { long frame; int runs; };
    const Check checks[] = {
        {179, 0}, {180, 1}, {181, 1}, {359, 1}, {360, 2}, {3600, 20}, {3601, 20},
        {216000 - 1, 1199}, {216000, 1200},  // one hour
    };
    long f = 0;
    for (const Check& c : checks) {
        while (f < c.frame) timers.step(frameTime(++f));
        EXPECT_EQ(runs, c.runs) << "frame " << c.frame;
    }
}

TEST(Timers, FrameExactDelaysDoNotDependOnTheClock) {
    // 100 ms is exactly 6 frames: a one-shot and each run of a repeating
    // timer land on the same frame however long the game has run.
    const long starts[] = {0, 1, 4, 7, 11, 60000, 90001};
    for (long start : starts) {
        eng::Timers timers;
        auto at = [](long f) { return f * 1000.0 / 60; };  // the engine's game time
        timers.step(at(start));
        long once = -1;
        std::vector<long> ticks;
        long f = start;
        timers.after(100, [&] { once = f - start; });
        timers.every(100, [&] { ticks.push_back(f - start); }, 10);
        while (f < start + 61) timers.step(at(++f));
        EXPECT_EQ(once, 6) << "start frame " << start;
        ASSERT_EQ(ticks.size(), 10u) << "start frame " << start;
        for (size_t i = 0; i < ticks.size(); ++i)
            EXPECT_EQ(ticks[i], 6 * static_cast<long>(i + 1)) << "start frame " << start << ", run " << i;
    }
}

TEST(Timers, CountedRepeatsThenStops) {
    eng::Timers timers;
    timers.step(0);
    int runs = 0;
    eng::TimerId id = timers.every(100, [&] { ++runs; }, 3);
    for (long f = 1; f <= 60; ++f) timers.step(frameTime(f));
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(timers.pending(id));
}

TEST(Timers, ShortDelayRunsInTheNextFrame) {
    eng::Timers timers;
    timers.step(frameTime(10));
    int runs = 0;
    timers.after(5, [&] { ++runs; });
    timers.step(frameTime(10));  // the same frame again: not yet
    EXPECT_EQ(runs, 0);
    timers.step(frameTime(11));
    EXPECT_EQ(runs, 1);
}

TEST(Timers, TimerMadeInACallbackWaitsForALaterFrame) {
    eng::Timers timers;
    timers.step(0);
    std::vector<float> at;
    float now = 0;
    timers.after(0, [&] {
        at.push_back(now);
        timers.after(0, [&] { at.push_back(now); });
    });
    for (long f = 1; f <= 3; ++f) timers.step(now = frameTime(f));
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], frameTime(1));
    EXPECT_EQ(at[1], frameTime(2));
}

TEST(Timers, SameFrameOrderIsDueTimeThenCreation) {
    eng::Timers timers;
    timers.step(0);
    std::string order;
    timers.after(100, [&] { order += "a"; });
    timers.after(50, [&] { order += "b"; });
    timers.after(50, [&] { order += "c"; });
    timers.every(30, [&] { order += "d"; }, 1);
    timers.step(200);
    EXPECT_EQ(order, "dbca");
}

TEST(Timers, CancelInsideCallbacks) {
    eng::Timers timers;
    timers.step(0);
    int self = 0, victim = 0;
    eng::TimerId selfId = 0, victimId = 0;
    selfId = timers.every(10, [&] {
        ++self;
        timers.cancel(&selfId);  // also clears the handle
        timers.cancel(victimId);
    });
    victimId = timers.after(10, [&] { ++victim; });
    for (long f = 1; f <= 10; ++f) timers.step(frameTime(f));
    EXPECT_EQ(self, 1);
    EXPECT_EQ(victim, 0);
    EXPECT_EQ(selfId, 0u);
    timers.cancel(&selfId);  // an unset handle: nothing happens
}

TEST(Timers, SceneOwnershipAndRunAs) {
    eng::Timers timers;
    std::string context = "level";
    std::vector<std::string> ranAs;
    timers.ownerContext = [&] { return context; };
    timers.runAs = [&](const std::string& owner, const std::function<void()>& fn) {
        ranAs.push_back(owner);
        fn();
    };
    timers.step(0);
    int level = 0, menu = 0;
    timers.every(100, [&] { ++level; });
    context = "menu";
    timers.every(100, [&] { ++menu; });
    timers.step(100);
    timers.cancelScene("level");
    timers.step(200);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(menu, 2);
    EXPECT_EQ(ranAs, (std::vector<std::string>{"level", "menu", "menu"}));
}

TEST(Timers, CreationTimeComesFromTheClock) {
    // A timer made during a frame counts from that frame's time.
    eng::Timers timers;
    float frame = 0;
    timers.clock = [&] { return double(frame); };
    timers.step(0);
    frame = 1000;  // the engine is in a later frame; tweens have not stepped
    int runs = 0;
    timers.after(500, [&] { ++runs; });
    timers.step(1400);
    EXPECT_EQ(runs, 0);
    timers.step(1500);
    EXPECT_EQ(runs, 1);
}

TEST(FrameListeners, OneListenerPerKeyAndSafeRemoval) {
    eng::FrameListeners listeners;
    std::string calls;
    listeners.add("hint", [&] { calls += "x"; });
    listeners.add("hint", [&] { calls += "h"; });  // replaces, still one
    listeners.add("self", [&] {
        calls += "s";
        listeners.remove("self");
        listeners.remove("later");
        listeners.add("new", [&] { calls += "n"; });  // starts next frame
    });
    listeners.add("later", [&] { calls += "l"; });
    listeners.step();
    EXPECT_EQ(calls, "hs");
    listeners.step();
    EXPECT_EQ(calls, "hshn");
    EXPECT_FALSE(listeners.has("self"));
    EXPECT_TRUE(listeners.has("new"));
}

TEST(FrameListeners, RemoveSceneLeavesOthers) {
    eng::FrameListeners listeners;
    std::string context = "lvls.41-50.lvl41";
    listeners.ownerContext = [&] { return context; };
    int level = 0, other = 0;
    listeners.add("spotlightFollower", [&] { ++level; });
    context = "menu";
    listeners.add("menuFx", [&] { ++other; });
    listeners.removeScene("lvls.41-50.lvl41");
    listeners.step();
    EXPECT_EQ(level, 0);
    EXPECT_EQ(other, 1);
    listeners.clear();
    listeners.step();
    EXPECT_EQ(other, 1);
}

}  // namespace
