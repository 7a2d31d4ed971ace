#include "frame_pacer.h"

#include <SDL.h>

namespace eng {

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

class SdlWallClock : public WallClock {
public:
    std::int64_t nowNs() override {
        const Uint64 t = SDL_GetPerformanceCounter();
        return std::int64_t(t / freq_) * kNsPerSecond + std::int64_t((t % freq_) * kNsPerSecond / freq_);
    }
    void sleepNs(std::int64_t ns) override {
        // Whole milliseconds, rounded up: waking a little late costs nothing,
        // since the next updates are counted from the anchor.
        if (ns > 0) SDL_Delay(Uint32((ns + 999'999) / 1'000'000));
    }

private:
    Uint64 freq_ = SDL_GetPerformanceFrequency();
};

}  // namespace

std::shared_ptr<WallClock> systemWallClock() { return std::make_shared<SdlWallClock>(); }

void FramePacer::start(std::int64_t nowNs) {
    anchorNs_ = nowNs;
    updates_ = 0;
}

int FramePacer::due(std::int64_t nowNs) {
    const std::int64_t owed = (nowNs - anchorNs_) * kUpdatesPerSecond / kNsPerSecond - updates_;
    if (owed <= 0) return 0;
    if (owed > kMaxUpdatesPerDraw) {
        // Fallen behind: run the cap and count afresh from now.
        start(nowNs);
        return kMaxUpdatesPerDraw;
    }
    updates_ += owed;
    return int(owed);
}

std::int64_t FramePacer::untilNextNs(std::int64_t nowNs) const {
    // First instant at which the next update is owed (rounded up).
    const std::int64_t next = anchorNs_ + ((updates_ + 1) * kNsPerSecond + kUpdatesPerSecond - 1) / kUpdatesPerSecond;
    return next > nowNs ? next - nowNs : 0;
}

}  // namespace eng
