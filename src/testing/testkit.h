// Driving the engine headless from tests and tools.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/engine.h"

namespace eng {

// The fixed seed of every headless run, unless a test asks for another.
inline constexpr std::uint64_t kTestSeed = 12345;

// Headless config with a fixed seed, silent-but-real audio on SDL's dummy
// driver, and a temporary save folder.
EngineConfig headlessConfig(const std::string& saveFolder = "");

// Window engines made from now on open on SDL's dummy drivers, so the window
// loop runs without a screen or a sound card.
void useDummyWindow();

// A wall clock that moves only when told to, or when the loop sleeps.
class FakeWallClock : public WallClock {
public:
    std::int64_t nowNs() override { return ns_; }
    void sleepNs(std::int64_t ns) override { ns_ += ns > 0 ? ns : 0; }
    void advanceMs(double ms) { ns_ += std::int64_t(ms * 1e6); }
    double ms() const { return double(ns_) / 1e6; }

private:
    std::int64_t ns_ = 0;
};

class TestKit {
public:
    explicit TestKit(Engine& e) : e_(e) {}
    void frames(int n);
    void ms(float ms);  // whole frames covering ms
    // Press and release at a content point (a tap), over `holdMs`.
    void tap(float x, float y, float holdMs = 50);
    // Press at (x0, y0), move in steps to (x1, y1) over `ms`, release.
    void swipe(float x0, float y0, float x1, float y1, float ms = 100);
    void drag(float x0, float y0, float x1, float y1, float ms = 300) { swipe(x0, y0, x1, y1, ms); }
    const std::string& scene() const { return e_.scenes.current(); }
    // Search the stage (scene views and floating layer) by myName or id.
    DisplayObject* find(const std::string& name);
    // The first object of the current scene's view (groups and controls
    // searched depth first) that `pred` accepts; removed ones never match.
    DisplayObject* findInScene(const std::function<bool(DisplayObject*)>& pred) const;
    // The current scene's image of that picture path.
    Image* imageInScene(const std::string& path) const;
    bool screenshot(const std::string& png) { return e_.screenshot(png); }
    // Run until the current scene is `id` (or `maxMs` passes).
    bool waitForScene(const std::string& id, float maxMs = 10000);

private:
    Engine& e_;
};

}  // namespace eng
