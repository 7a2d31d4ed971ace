// The window's loop on a fake wall clock: each drawn frame is preceded by
// the updates the clock owes, at most five; game time never stretches.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "testing/testkit.h"

using namespace eng;

namespace {

struct LoopRun {
    std::vector<int> batches;  // updates before each drawn frame (the last one cut by the run's end)
    long drawn = 0;
    double gameMs = 0, wallMs = 0;
    long touchPushedAt = -1, touchSeenAt = -1;  // update indices
};

// Runs `updates` updates in a dummy window. Every drawn frame takes
// `drawMs` of wall time; update i takes extraMs(i) more.
LoopRun runWindowLoop(long updates, double drawMs, const std::function<double(long)>& extraMs = {},
                      long pushTouchAt = -1) {
    useDummyWindow();
    auto clock = std::make_shared<FakeWallClock>();
    EngineConfig cfg = headlessConfig();
    cfg.headless = false;
    cfg.audio = false;
    cfg.wallClock = clock;
    Engine e(cfg);
    LoopRun r;
    e.input.addTouchListener([&](const TouchEvent& t) {
        if (t.phase == TouchPhase::Began && r.touchSeenAt < 0) r.touchSeenAt = long(e.frame());
    });
    std::int64_t drawnBefore = -1;
    long i = 0;
    EXPECT_EQ(e.run(updates, [&] {
        if (e.framesDrawn() != drawnBefore) {  // the first update after a draw
            drawnBefore = e.framesDrawn();
            r.batches.push_back(0);
            if (r.batches.size() > 1) clock->advanceMs(drawMs);
        }
        ++r.batches.back();
        if (i == pushTouchAt) {
            // A press that arrives while this update runs, as SDL would queue it.
            SDL_Event ev{};
            ev.type = SDL_MOUSEBUTTONDOWN;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.x = 100;
            ev.button.y = 100;
            SDL_PushEvent(&ev);
            r.touchPushedAt = i;
        }
        if (extraMs) clock->advanceMs(extraMs(i));
        ++i;
        return true;
    }),
              0);
    r.drawn = long(e.framesDrawn());
    r.gameMs = e.nowMs();
    r.wallMs = clock->ms();
    return r;
}

// Index of the first update of the batch after the one holding update i.
long firstOfNextBatch(const std::vector<int>& batches, long i) {
    long start = 0;
    for (int b : batches) {
        start += b;
        if (start > i) return start;
    }
    return -1;
}

TEST(FrameLoop, SlowDrawingRunsTheOwedUpdatesAndKeepsRealTime) {
    // 40 ms a frame: 2 or 3 updates before each, one draw after them.
    const LoopRun r = runWindowLoop(300, 40, {}, 100);
    EXPECT_EQ(r.drawn, long(r.batches.size())) << "one draw per batch of updates";
    for (size_t b = 2; b + 1 < r.batches.size(); ++b) {
        EXPECT_GE(r.batches[b], 2) << "batch " << b;
        EXPECT_LE(r.batches[b], 3) << "batch " << b;
    }
    EXPECT_NEAR(r.gameMs, 5000, 0.01);
    EXPECT_GT(r.gameMs / r.wallMs, 0.98) << "wall " << r.wallMs << " ms";
    // The press queued during an update reaches the first update after the
    // next draw, not one later.
    EXPECT_EQ(r.touchSeenAt, firstOfNextBatch(r.batches, r.touchPushedAt));
}

TEST(FrameLoop, AFastMachineDrawsAfterEveryUpdate) {
    const LoopRun r = runWindowLoop(120, 2);
    EXPECT_EQ(r.batches, std::vector<int>(120, 1));
    EXPECT_NEAR(r.wallMs, 2000, 5);
}

TEST(FrameLoop, TheCapLetsAFarTooSlowMachineFallBehind) {
    // Every update takes 30 ms: catching up would need ever more of them.
    const LoopRun r = runWindowLoop(200, 0, [](long) { return 30.0; });
    EXPECT_EQ(*std::max_element(r.batches.begin(), r.batches.end()), FramePacer::kMaxUpdatesPerDraw);
    EXPECT_EQ(std::count(r.batches.begin(), r.batches.end() - 1, FramePacer::kMaxUpdatesPerDraw),
              long(r.batches.size()) - 5)
        << "after the first few frames every frame runs the cap";
    EXPECT_LT(r.gameMs, r.wallMs * 0.6) << "the game plays slower instead";
}

TEST(FrameLoop, AStallIsNotCaughtUp) {
    // Update 10 stalls for three seconds (a dragged window, a suspended laptop).
    const LoopRun r = runWindowLoop(60, 0, [](long i) { return i == 10 ? 3000.0 : 0.0; });
    std::vector<int> expected(r.batches.size(), 1);
    ASSERT_GT(expected.size(), 11u);
    expected[11] = FramePacer::kMaxUpdatesPerDraw;
    EXPECT_EQ(r.batches, expected);
    EXPECT_NEAR(r.wallMs - r.gameMs, 3000 - FramePacer::kMaxUpdatesPerDraw * 1000.0 / 60, 1)
        << "three seconds behind, less the capped catch-up";
}

}  // namespace
