// What the engine tells a list of scene-owned callbacks (timers, tweens):
// whose they are, how to run one as its owner, and the game time now.
#pragma once

#include <functional>
#include <string>

namespace eng {

// Game time is frames x 1000/60 in a double, so a time that should land
// exactly on a frame (100 ms = 6 frames) can miss it by an ulp, and which way
// depends on how long the game has run. Due and done tests allow this much.
inline constexpr double kClockSlackMs = 1e-6;

struct SceneOwned {
    // Owner of new entries when none is given (the scene being built or run).
    std::function<std::string()> ownerContext;
    // Runs a callback with its owner as context.
    std::function<void(const std::string&, const std::function<void()>&)> runAs;
    // Game time of the frame being run: delays and durations count from it,
    // or from the last step without it.
    std::function<double()> clock;
};

}  // namespace eng
