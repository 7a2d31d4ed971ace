// A script plays the same in the window's loop as headless: game time is
// counted in updates, and the wall clock only decides how many of them run
// between two drawn frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "testing/testkit.h"
#include "support/test_support.h"

namespace {

// A machine whose work between two looks at the clock takes uneven time:
// quick, slow, past the loop's cap, and once a two-second stall.
class UnevenClock : public eng::WallClock {
public:
    std::int64_t nowNs() override {
        static const int costMs[] = {3, 20, 45, 70, 8, 120, 1, 30, 16, 55};
        ns_ += std::int64_t(reads_ == 150 ? 2000 : costMs[reads_ % 10]) * 1'000'000;
        ++reads_;
        return ns_;
    }
    void sleepNs(std::int64_t ns) override { ns_ += ns > 0 ? ns : 0; }

private:
    std::int64_t ns_ = 0;
    long reads_ = 0;
};

TEST(WindowPlay, Level1PlaysAsHeadlessWhateverTheDrawingCosts) {
    const game::SwipeScript s = level_test::script("lvl1.swipes");
    const game::PlayResult headless = level_test::harness()->playLevel(1, s, 20000);
    ASSERT_EQ(headless.kind, game::PlayResult::Kind::Won) << headless.error;

    eng::useDummyWindow();
    game::HarnessOptions o;
    o.audio = false;
    o.headless = false;
    o.wallClock = std::make_shared<UnevenClock>();
    game::LevelHarness window(o);
    const std::int64_t drawnBefore = window.engine().framesDrawn();
    const game::PlayResult r = window.playLevel(1, s, 20000);

    EXPECT_EQ(r.kind, headless.kind) << r.error;
    EXPECT_EQ(r.endMs, headless.endMs);
    ASSERT_EQ(r.track.size(), headless.track.size());
    for (size_t i = 0; i < r.track.size(); ++i) {
        const game::TrackPoint &a = headless.track[i], &b = r.track[i];
        ASSERT_TRUE(a.ms == b.ms && a.x == b.x && a.y == b.y)
            << "frame " << i << ": headless (" << a.x << ", " << a.y << ") window (" << b.x << ", " << b.y << ")";
    }
    // The window drew, and drew less often than it updated.
    const std::int64_t drawn = window.engine().framesDrawn() - drawnBefore;
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, std::int64_t(r.track.size()) * 2 / 3);
}

}  // namespace
