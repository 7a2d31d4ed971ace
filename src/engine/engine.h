// The engine: owns every service and runs the frame loop.
//
// One update, in this order: input, timers, tweens, sprites, physics (static
// sync, step, dynamic write-back, collision events), per-frame listeners,
// audio fades, scene changes, garbage. Each update is 1/60 s of game time:
// game time is frame * 1000 / 60 ms, computed from the frame index, so runs
// repeat. In a window the wall clock decides how many updates run before
// each drawn frame (see frame_pacer.h); headless, updates run back to back.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "audio.h"
#include "controls.h"
#include "display.h"
#include "frame_pacer.h"
#include "input.h"
#include "physics.h"
#include "scene.h"
#include "screen.h"
#include "storage.h"
#include "system.h"
#include "timer.h"
#include "tween.h"

namespace eng {

class Renderer;

struct EngineConfig {
    std::string title = "Wobi";
    // Headless: SDL's dummy/offscreen drivers, a software renderer drawing
    // into memory, no window, no real clock.
    bool headless = false;
    // Window size in pixels (also the virtual screen when headless).
    int windowWidth = 640, windowHeight = 960;
    // Render every frame even when headless (otherwise only on screenshot).
    bool renderHeadless = false;
    bool audio = true;
    std::uint64_t seed = 0;  // 0 = seed from the clock
    std::string assetRoot;   // "" = next to the executable
    std::string saveFolder;  // "" = SDL's per-user data folder
    bool tempSaveFolder = false;  // delete saveFolder when the engine ends
    std::string fontPath;    // "" = <assetRoot>/fonts/DejaVuSans.ttf
    bool physicsDebug = false;
    std::shared_ptr<WallClock> wallClock;  // null = the system's
    // Draw through the renderer's shortcuts (scaled copies, unblended opaque
    // pictures); off only to get reference pictures in tests.
    bool renderShortcuts = true;
};

class Engine {
public:
    explicit Engine(const EngineConfig& cfg);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static constexpr int kFps = FramePacer::kUpdatesPerSecond;
    static constexpr float kFrameMs = 1000.0f / kFps;

    // One fixed update (drawn too when headless with renderHeadless).
    void step();
    // Real-time loop in a window until the window closes, or for `frames`
    // updates when frames > 0 (headless: back to back). `afterUpdate` runs
    // after each update; returning false ends the loop (tools feed scripted
    // touches and watch the play from it). Touches that arrive between drawn
    // frames go to the next update.
    int run(long frames = 0, const std::function<bool()>& afterUpdate = {});
    void quit() { quit_ = true; }

    // Game clock.
    double nowMs() const { return frame_ * 1000.0 / kFps; }
    std::int64_t frame() const { return frame_; }
    // Frames drawn so far (window, screenshots, renderHeadless).
    std::int64_t framesDrawn() const { return drawn_; }

    // Draw the current frame and save it as PNG. Returns success.
    bool screenshot(const std::string& pngPath);
    // Read a pixel of the last rendered frame (content position).
    bool pixelAt(float cx, float cy, std::uint8_t rgba[4]);
    // Resize the (virtual) window: metrics follow.
    void resizeWindow(int w, int h);

    const EngineConfig& config() const { return cfg_; }
    // Headless: draw every frame from now on, or only for screenshots.
    void setRenderEveryFrame(bool on) { cfg_.renderHeadless = on; }
    const std::string& assetRoot() const { return assetRoot_; }

    ScreenMetrics screen;
    Console console;
    Random random;
    System system;
    Display display;
    Tweens tweens;
    Timers timers;
    FrameListeners frameListeners;
    Input input;
    Physics physics;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Storage> storage;
    SceneManager scenes;

private:
    void pumpEvents();
    void pumpQuitOnly();  // headless: only a quit (a signal) matters
    void render();
    void touchAt(int touchId, TouchPhase phase, float px, float py);
    EngineConfig cfg_;
    std::string assetRoot_;
    std::unique_ptr<Renderer> renderer_;
    std::int64_t frame_ = 0;
    std::int64_t drawn_ = 0;
    bool quit_ = false;
    bool rendered_ = false;  // the renderer holds the current frame
    bool mouseDown_ = false;
    std::uint32_t sdlSystems_ = 0;
    bool ttfUp_ = false;
    std::map<std::int64_t, int> fingers_;  // SDL finger -> touch id
};

// Shorthands for the scene whose code is running.
inline Engine& engineOf(Scene& s) { return *s.engine; }

}  // namespace eng
