// Drawing the display tree with SDL's renderer (engine-internal).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display.h"
#include "screen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Physics;

class Renderer {
public:
    // Headless: draws into a software surface of w x h pixels.
    Renderer(bool headless, const std::string& title, int w, int h, const std::string& fontPath,
             const std::string& assetRoot);
    ~Renderer();
    bool ok() const;
    // Off: every picture is stretched and blended as it is drawn, without
    // scaled copies or unblended opaque copies (the reference for tests).
    void setShortcuts(bool on);
    void resize(int w, int h);
    void windowSize(int& w, int& h) const;
    // Draw the stage (and optionally the physics debug view), present.
    void draw(Display& d, const ScreenMetrics& m, const Physics* debug);
    bool savePNG(const std::string& path);
    bool pixel(int px, int py, std::uint8_t rgba[4]);
    SDL_Window* window() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
