// Timers and per-frame listeners on the game clock.
//
// Timers due in one frame run in the order (due time, creation). A repeating
// timer is due again at its previous due time plus its period, so counts
// never drift. A timer made inside a timer callback first runs in a later
// frame; a delay shorter than a frame runs in the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "scene_owned.h"

namespace eng {

using TimerId = std::uint64_t;

// Owner and clock hooks are set by the engine.
class Timers : public SceneOwned {
public:
    Timers();
    ~Timers();
    // One-shot after `ms`.
    TimerId after(float ms, std::function<void()> fn);
    // Every `ms`, `count` times (0 = for ever).
    TimerId every(float ms, std::function<void()> fn, int count = 0);
    // Cancel (0 or finished: no-op). The handle-clearing form also zeroes it.
    void cancel(TimerId id);
    void cancel(TimerId* id) {
        if (id) { cancel(*id); *id = 0; }
    }
    void cancelScene(const std::string& scene);
    void cancelAll();
    bool pending(TimerId id) const;

    // Advance by one frame (called by the engine).
    void step(double nowMs);

private:
    struct Impl;
    Impl* impl_;
};

// Functions called once per frame. Adding one under a key that is already
// there keeps one listener. A listener may remove itself while it runs.
class FrameListeners {
public:
    FrameListeners();
    ~FrameListeners();
    void add(const std::string& key, std::function<void()> fn);
    void remove(const std::string& key);
    bool has(const std::string& key) const;
    void removeScene(const std::string& scene);
    void clear();

    std::function<std::string()> ownerContext;
    std::function<void(const std::string&, const std::function<void()>&)> runAs;
    void step();

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace eng
