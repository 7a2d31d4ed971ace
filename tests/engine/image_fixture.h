// Small picture files made on the fly for display and render tests.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace fixture {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// A scratch asset root for one test binary run, removed when it ends.
inline std::filesystem::path scratchDir() {
    struct Dir {
        std::filesystem::path path;
        Dir() : path(std::filesystem::temp_directory_path() / ("wobi_display_" + std::to_string(getpid()))) {
            std::filesystem::create_directories(path);
        }
        ~Dir() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Dir dir;
    return dir.path;
}

// Write a w x h PNG whose pixel colour comes from `at(x, y)`; returns its
// path relative to scratchDir().
inline std::string writePng(const std::string& name, int w, int h, const std::function<Rgba(int, int)>& at) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = at(x, y);
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    IMG_SavePNG(s, (scratchDir() / name).c_str());
    SDL_FreeSurface(s);
    return name;
}

// The font for text tests: the built asset tree's, else the system copy.
inline std::string fontPath() {
    if (const char* root = std::getenv("WOBI_ASSET_ROOT")) {
        auto p = std::filesystem::path(root) / "fonts" / "DejaVuSans.ttf";
        if (std::filesystem::exists(p)) return p.string();
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace fixture
