// Tracing the opaque area of a picture into convex physics pieces.
//
// The opaque area (alpha >= 128) is outlined by marching squares on the
// pixel centres, every contour is simplified (Douglas-Peucker, tolerance =
// coarseness in pixels), and the area between an outer contour and its holes
// is cut into convex pieces of at most 8 vertices: holes are bridged to the
// outer contour, the result is ear-clipped into triangles, and neighbouring
// triangles are merged while they stay convex (Hertel-Mehlhorn).
//
// Holes stay holes: a ring traces into pieces that leave its middle free.
// Separate islands each give their own pieces. Details thinner than the
// coarseness may vanish; nothing is ever added farther than the coarseness
// (plus a pixel) from the opaque area.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "physics.h"

namespace eng::outline {

// Opaque/transparent per pixel, row-major.
struct Mask {
    int width = 0, height = 0;
    std::vector<unsigned char> opaque;
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && opaque[size_t(y) * width + x];
    }
};

// Read a picture's alpha channel. On failure, `error` says why.
bool loadMask(const std::string& path, Mask& out, std::string& error);
// The same from pixels already decoded (RGBA, rows packed).
void maskFromPixels(const unsigned char* rgba, int width, int height, Mask& out);

struct Point {
    double x = 0, y = 0;
};
using Ring = std::vector<Point>;

// Closed contours of the opaque area in pixel coordinates (origin at the
// top left of the picture). Outer contours have positive signed area, holes
// negative (with area = sum of x_i*y_{i+1} - x_{i+1}*y_i over 2).
std::vector<Ring> contours(const Mask& m);

double signedArea(const Ring& r);

// Simplify a closed contour, keeping every dropped point within `tolerance`.
Ring simplify(const Ring& r, double tolerance);

// Convex pieces (at most maxVertices each) covering a simple polygon with
// holes. The outer ring may have either orientation; holes the opposite one
// or any: they are oriented here.
std::vector<Ring> convexPieces(const Ring& outer, const std::vector<Ring>& holes,
                               size_t maxVertices = 8);

// The whole trace: pieces in pixels relative to the picture's centre.
Outline trace(const Mask& m, int coarseness);

// Traced outlines per (file, coarseness). Files that can't be read or have
// no opaque area are remembered as such.
class Cache {
public:
    // Where pictures come from (a file's alpha channel); loadMask by default.
    std::function<bool(const std::string& file, Mask& out, std::string& error)> load;

    // nullptr if the file can't be read or has no opaque area; `error` then
    // says why (only on the first request).
    const Outline* get(const std::string& file, int coarseness, std::string& error);
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    std::map<std::pair<std::string, int>, std::unique_ptr<Outline>> entries_;
};

}  // namespace eng::outline
