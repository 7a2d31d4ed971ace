// Small test pictures drawn in code and saved as PNG, so the fixtures are
// readable here rather than binary files.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics.h"

namespace fixtures {

using Opaque = std::function<bool(int x, int y)>;

struct Picture {
    std::string name;
    int width, height;
    Opaque opaque;
};

// L: a 60 x 60 square with its lower right 30 x 30 notch cut away.
inline bool lShape(int x, int y) {
    return x >= 5 && y >= 5 && x < 55 && y < 55 && !(x >= 30 && y >= 30);
}
// Ring: outer radius 35, hole radius 17, centred in 80 x 80.
inline bool ring(int x, int y) {
    double d = std::hypot(x + 0.5 - 40, y + 0.5 - 40);
    return d <= 35 && d >= 17;
}
// Two islands and an island inside the ring's hole.
inline bool islands(int x, int y) {
    bool a = x >= 4 && x < 20 && y >= 4 && y < 30;
    bool b = x >= 40 && x < 70 && y >= 50 && y < 62;
    return a || b || (ring(x, y) && x < 80 && y < 80) ||
           (std::hypot(x + 0.5 - 40, y + 0.5 - 40) <= 8);
}

// Wavy blobs: many islands and holes of every size, some a pixel thin.
inline bool blobs(int x, int y) {
    double v = std::sin(x * 0.21) + std::sin(y * 0.17 + 1) + std::sin((x + y) * 0.09) +
               0.5 * std::sin(x * 0.5 - y * 0.4);
    return v > 0.4;
}

// Speckle of 2 x 2 blocks, 70% opaque: holes and bridges in every corner.
template <unsigned Seed>
bool speckle(int x, int y) {
    unsigned h = Seed * 73856093u ^ unsigned(x / 2) * 19349663u ^ unsigned(y / 2) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h % 100 < 70;
}

inline std::string dir() {
    auto d = std::filesystem::temp_directory_path() /
             ("wobi_physics_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d.string();
}

// Write the picture (opaque black on transparent) and return its path.
inline std::string write(const Picture& p) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_LockSurface(s);
    for (int y = 0; y < p.height; ++y) {
        auto* row = static_cast<unsigned char*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < p.width; ++x) {
            bool o = p.opaque(x, y);
            row[4 * x + 0] = row[4 * x + 1] = row[4 * x + 2] = o ? 40 : 0;
            row[4 * x + 3] = o ? 255 : 0;
        }
    }
    SDL_UnlockSurface(s);
    std::string path = dir() + "/" + p.name + ".png";
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// Inside a convex piece, whichever way it winds; `strict` leaves out its edges.
inline bool insideConvex(const std::vector<eng::Vec2>& poly, float x, float y, bool strict) {
    int sign = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const auto& a = poly[i];
        const auto& b = poly[(i + 1) % poly.size()];
        double c = double(b.x - a.x) * (y - a.y) - double(b.y - a.y) * (x - a.x);
        int s = (c > 1e-9) - (c < -1e-9);
        if (s == 0) {
            if (strict) return false;
            continue;
        }
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

inline int coverCount(const std::vector<std::vector<eng::Vec2>>& pieces, float x, float y,
                      bool strict) {
    int n = 0;
    for (const auto& p : pieces) n += insideConvex(p, x, y, strict);
    return n;
}

}  // namespace fixtures
