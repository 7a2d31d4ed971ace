#include "engine.h"

#include "render.h"

namespace eng {

Engine::Engine(const EngineConfig& cfg)
    : input(*this), physics(display), scenes(*this), cfg_(cfg) {}
Engine::~Engine() = default;
void Engine::step() { ++frame_; }
int Engine::run(long frames) {
    for (long i = 0; i < frames; ++i) step();
    return 0;
}
bool Engine::screenshot(const std::string&) { return false; }
bool Engine::pixelAt(float, float, std::uint8_t rgba[4]) {
    rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
    return false;
}
void Engine::resizeWindow(int w, int h) { screen = ScreenMetrics::forWindow(w, h); }
void Engine::pumpEvents() {}
void Engine::render() {}

}  // namespace eng
