// Pacing the window's loop: fixed 1/60 s updates on a wall clock.
//
// Game time stays frames x 1000 / 60 whatever the machine does; the wall
// clock only decides how many updates run before each drawn frame. Drawing
// slower than 60 fps runs several updates per drawn frame, so the game keeps
// real time. Past kMaxUpdatesPerDraw the rest of the debt is forgiven: a
// machine too slow even for that plays slower rather than spiralling, and a
// stall (a dragged window, a suspended laptop) is not caught up.
#pragma once

#include <cstdint>
#include <memory>

namespace eng {

// Where the loop reads the time and waits. Tests pass a fake.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t nowNs() = 0;  // monotonic
    virtual void sleepNs(std::int64_t ns) = 0;
};

// SDL's performance counter and delay.
std::shared_ptr<WallClock> systemWallClock();

class FramePacer {
public:
    static constexpr int kUpdatesPerSecond = 60;
    static constexpr int kMaxUpdatesPerDraw = 5;

    void start(std::int64_t nowNs);
    // Updates owed at `nowNs`, at most kMaxUpdatesPerDraw; 0 = none due yet.
    int due(std::int64_t nowNs);
    // Wall time from `nowNs` until the next update falls due.
    std::int64_t untilNextNs(std::int64_t nowNs) const;

private:
    // Updates counted from an anchor, so pacing never drifts by rounding.
    std::int64_t anchorNs_ = 0;
    std::int64_t updates_ = 0;
};

}  // namespace eng
