/*
 * Turns the opaque part of an image into convex polygons placed around the image's centre. Pixels
 * become an opacity mask, the mask becomes closed contours, and the contours are thinned, then cut
 * into triangles that are merged back into larger convex pieces. Orientation carries meaning all
 * the way through: a ring with positive signed area encloses opaque pixels, one with negative area
 * is a hole, and the cutting steps depend on that sign. Simplifying is retried with a finer
 * tolerance until no contours touch, because the later steps expect rings that don't cross.
 * Results are cached per file and coarseness, failures included.
 */
#include "outline_trace.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng::outline {

namespace {

// Lowest alpha that counts as solid: 128 is opaque, 127 is not.
constexpr unsigned char kOpaqueAlpha = 128;

// Twice the signed area of triangle o, a, b. It is positive when the turn o-a-b goes the way of a
// positive ring: (0,0), (1,0), (0,1) gives 1. Zero means the three points lie on one line.
double cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool samePoint(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }

// Projects p onto the line and clamps t to 0..1, so a point beyond either end is measured to that
// end rather than to the endless line. When a and b coincide, t stays 0 and the result is the
// distance to a.
double distToSegment(const Point& p, const Point& a, const Point& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// Zero turn at b, relative to the lengths involved (exact for traced
// points, which lie on a half-pixel grid).
bool collinear(const Point& a, const Point& b, const Point& c) {
    double cr = cross(a, b, c);
    double scale = std::hypot(b.x - a.x, b.y - a.y) * std::hypot(c.x - b.x, c.y - b.y);
    return std::abs(cr) <= 1e-12 * scale;
}

// Removes repeated points, straight-through corners and spikes that run out and back. It can
// return fewer than three points when the whole ring is flat, so callers must check the size.
Ring dropCollinear(const Ring& r) {
    Ring out = r;
    bool changed = true;
    // Removing a point can leave its neighbours equal or in line, so passes repeat until one of
    // them removes nothing.
    while (changed && out.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            size_t n = out.size();
            const Point& a = out[(i + n - 1) % n];
            const Point& c = out[(i + 1) % n];
            if (samePoint(a, out[i]) || collinear(a, out[i], c)) {
                out.erase(out.begin() + long(i));
                changed = true;
                // Stays on the same index, which now holds the next point. At index 0 the unsigned
                // value wraps, and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    return out;
}

// --- Segment intersection (closed segments, touching counts) -------------

int orient(const Point& a, const Point& b, const Point& c) {
    double v = cross(a, b, c);
    return (v > 0) - (v < 0);
}

// Only a bounding box test, so it is meaningful only once p is known to lie on the line through a
// and b.
bool onSegment(const Point& a, const Point& b, const Point& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Each segment must have its ends on different sides of the other's line, where an end exactly on
// the line counts as a side of its own. Segments on one common line give four zeros and are
// settled by the onSegment checks.
bool segmentsMeet(const Point& a, const Point& b, const Point& c, const Point& d) {
    int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d)) ||
           (o3 == 0 && onSegment(c, d, a)) || (o4 == 0 && onSegment(c, d, b));
}

// True when no two rings meet and no ring meets itself (other than at the
// shared end of neighbouring edges).
bool ringsAreSimple(const std::vector<Ring>& rings) {
    struct Edge {
        Point a, b;
        double minX, maxX;
        size_t ring, index, ringSize;
    };
    std::vector<Edge> edges;
    for (size_t r = 0; r < rings.size(); ++r) {
        size_t n = rings[r].size();
        for (size_t i = 0; i < n; ++i) {
            const Point& a = rings[r][i];
            const Point& b = rings[r][(i + 1) % n];
            edges.push_back({a, b, std::min(a.x, b.x), std::max(a.x, b.x), r, i, n});
        }
    }
    // With edges sorted by left end, the inner loop can stop at the first edge that starts to the
    // right of e, which avoids comparing every pair.
    std::sort(edges.begin(), edges.end(),
              [](const Edge& l, const Edge& r) { return l.minX < r.minX; });
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        for (size_t j = i + 1; j < edges.size() && edges[j].minX <= e.maxX; ++j) {
            const Edge& f = edges[j];
            if (std::max(e.a.y, e.b.y) < std::min(f.a.y, f.b.y) ||
                std::max(f.a.y, f.b.y) < std::min(e.a.y, e.b.y))
                continue;
            // Neighbouring edges always share a point, so segmentsMeet would reject every ring;
            // they get their own test instead.
            if (e.ring == f.ring) {
                size_t n = e.ringSize;
                bool eThenF = (e.index + 1) % n == f.index;
                bool fThenE = (f.index + 1) % n == e.index;
                if (eThenF || fThenE) {
                    // Neighbours share one end; they must not fold back.
                    const Edge& first = eThenF ? e : f;
                    const Edge& second = eThenF ? f : e;
                    // Both edges lie on one line, and a positive dot product means the second runs
                    // back over the first. For (0,0), (4,0), (1,0) it is (-3) * (-4) = 12, a fold;
                    // going on to (6,0) gives -8, which is fine.
                    if (orient(first.a, first.b, second.b) == 0 &&
                        (second.b.x - first.b.x) * (first.a.x - first.b.x) +
                                (second.b.y - first.b.y) * (first.a.y - first.b.y) >
                            0)
                        return false;
                    continue;
                }
            }
            if (segmentsMeet(e.a, e.b, f.a, f.b)) return false;
        }
    }
    return true;
}

// Counts the edges crossed by a ray going right from p; an odd count means inside.
bool pointInRing(const Point& p, const Ring& r) {
    bool inside = false;
    for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
        const Point& a = r[i];
        const Point& b = r[j];
        // Comparing both ends with the same strict test counts a vertex at the ray's height once,
        // not twice, and skips horizontal edges, so the division never sees a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool pointInTriangle(const Point& p, const Point& a, const Point& b, const Point& c) {
    // Closed triangle, a-b-c counter-clockwise (positive area).
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// --- Holes ---------------------------------------------------------------

bool isReflex(const Ring& r, size_t i) {
    size_t n = r.size();
    return cross(r[(i + n - 1) % n], r[i], r[(i + 1) % n]) < 0;
}

// Whether direction v -> m points into the polygon's interior at vertex i.
bool inCone(const Ring& r, size_t i, const Point& m) {
    size_t n = r.size();
    const Point& p = r[(i + n - 1) % n];
    const Point& v = r[i];
    const Point& q = r[(i + 1) % n];
    // At a convex corner the interior is the overlap of the two edges' inner sides; at a reflex
    // corner either side is enough. The tests are strict, so a direction along an edge doesn't
    // count.
    if (cross(p, v, q) >= 0) return cross(p, v, m) > 0 && cross(v, q, m) > 0;
    return cross(p, v, m) > 0 || cross(v, q, m) > 0;
}

// Join a hole (negative orientation, inside `poly`) to `poly` (positive) by
// a two-way bridge from its rightmost vertex to a vertex of `poly` it sees.
void bridgeHole(Ring& poly, const Ring& hole) {
    // Index of the hole's rightmost vertex, the one with smaller y on a tie. No part of the hole
    // lies further right, so the ray cast from it can't run into its own hole.
    size_t m = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (hole[i].x > hole[m].x || (hole[i].x == hole[m].x && hole[i].y < hole[m].y)) m = i;
    const Point M = hole[m];

    // Nearest crossing of the ray going right from M.
    double bestX = std::numeric_limits<double>::infinity();
    size_t edge = poly.size();
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % n];
        // Half-open test: a vertex exactly at M's height belongs to the edge that goes above it,
        // and horizontal edges never match, so the division below is by a nonzero height.
        bool crosses = (a.y <= M.y && b.y > M.y) || (b.y <= M.y && a.y > M.y);
        if (!crosses) continue;
        double x = a.x + (M.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x >= M.x && x < bestX) bestX = x, edge = i;
    }
    if (edge == n) return;  // not inside after all: leave it out
    const Point I{bestX, M.y};
    const Point& a = poly[edge];
    const Point& b = poly[(edge + 1) % n];
    size_t target;
    // If the ray hits a vertex, bridge straight to it. Otherwise try the edge's end with the
    // larger x, which is never left of the hit point and so keeps the triangle M, I, P to the
    // right of M.
    if (samePoint(I, a)) target = edge;
    else if (samePoint(I, b)) target = (edge + 1) % n;
    else target = a.x > b.x ? edge : (edge + 1) % n;
    // A reflex vertex inside triangle M, I, P (or on the ray itself, where
    // the boundary only grazes it) would hide P from M: take the one closest
    // in angle to the ray instead.
    const Point P = poly[target];
    Point t1 = I, t2 = P;
    // pointInTriangle needs positive order, and P may lie on either side of the ray.
    if (cross(M, t1, t2) < 0) std::swap(t1, t2);
    // P is on the ray itself, so there is no triangle to search and only vertices between M and P
    // can be in the way.
    const bool flat = cross(M, t1, t2) == 0;
    double bestAngle = std::numeric_limits<double>::infinity(), bestDist = bestAngle;
    for (size_t i = 0; i < n; ++i) {
        const Point& R = poly[i];
        if (samePoint(R, P) || !isReflex(poly, i)) continue;
        bool hides = flat ? orient(M, P, R) == 0 && onSegment(M, P, R) : pointInTriangle(R, M, t1, t2);
        if (!hides) continue;
        double dx = R.x - M.x, dy = R.y - M.y;
        double angle = std::atan2(std::abs(dy), dx);
        double dist = dx * dx + dy * dy;
        // At equal angles the nearer vertex wins, since it would hide the farther one.
        if (angle < bestAngle || (angle == bestAngle && dist < bestDist))
            bestAngle = angle, bestDist = dist, target = i;
    }
    // Earlier bridges duplicate vertices: pick the copy whose corner faces M.
    for (size_t i = 0; i < n; ++i)
        if (samePoint(poly[i], poly[target]) && inCone(poly, i, M)) {
            target = i;
            break;
        }

    // Walks poly up to the target, once round the hole from M back to M, then on from the target
    // again. Both bridge ends appear twice, hence the + 2: a square with a square hole becomes 4 +
    // 4 + 2 = 10 vertices.
    Ring out;
    out.reserve(n + hole.size() + 2);
    out.insert(out.end(), poly.begin(), poly.begin() + long(target) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) out.push_back(hole[(m + k) % hole.size()]);
    out.insert(out.end(), poly.begin() + long(target), poly.end());
    poly = std::move(out);
}

// --- Triangulation and merging -------------------------------------------

using Piece = std::vector<int>;  // vertex ids, counter-clockwise

// Cuts a positive ring into triangles by removing one corner at a time from a linked list of
// indices. A convex pentagon 0..4 gives 4-0-1, then 4-1-2, and the last three vertices give 4-2-3.
// ids[i] names the position of poly[i], and the triangles are returned in those ids.
std::vector<Piece> earClip(const Ring& poly, const std::vector<int>& ids) {
    std::vector<Piece> tris;
    size_t n = poly.size();
    if (n < 3) return tris;
    std::vector<size_t> prev(n), next(n);
    for (size_t i = 0; i < n; ++i) prev[i] = (i + n - 1) % n, next[i] = (i + 1) % n;
    size_t remaining = n, cur = 0;
    // Copies of one position (the ends of hole bridges) still in the ring.
    std::vector<int> copies(size_t(*std::max_element(ids.begin(), ids.end())) + 1, 0);
    for (int id : ids) ++copies[size_t(id)];

    // A corner is an ear when no other remaining vertex lies in or on its triangle; the box check
    // only skips the costlier test.
    auto isEar = [&](size_t p, size_t i, size_t q) {
        const Point &A = poly[p], &B = poly[i], &C = poly[q];
        double minX = std::min({A.x, B.x, C.x}), maxX = std::max({A.x, B.x, C.x});
        double minY = std::min({A.y, B.y, C.y}), maxY = std::max({A.y, B.y, C.y});
        for (size_t v = next[q]; v != p; v = next[v]) {
            const Point& P = poly[v];
            if (P.x < minX || P.x > maxX || P.y < minY || P.y > maxY) continue;
            // A bridge puts copies of a corner's position elsewhere in the ring. They would count
            // as inside the closed triangle and block valid ears.
            if (samePoint(P, A) || samePoint(P, B) || samePoint(P, C)) continue;
            if (pointInTriangle(P, A, B, C)) return false;
        }
        return true;
    };
    auto removeVertex = [&](size_t i) {
        next[prev[i]] = next[i];
        prev[next[i]] = prev[i];
        --copies[size_t(ids[i])];
        --remaining;
    };

    while (remaining > 3) {
        bool clipped = false;
        size_t i = cur;
        for (size_t tries = 0; tries < remaining; ++tries, i = next[i]) {
            size_t p = prev[i], q = next[i];
            // A straight-through corner has no area to cut off; but dropping
            // one copy of a bridge end would leave the other lying on an edge.
            bool flat = collinear(poly[p], poly[i], poly[q]) || samePoint(poly[p], poly[i]);
            if (flat && copies[size_t(ids[i])] == 1) {
                removeVertex(i);
                cur = q;
                clipped = true;
                break;
            }
            // Only a positive turn may be cut: at a reflex corner the triangle would lie outside
            // the polygon.
            if (cross(poly[p], poly[i], poly[q]) > 0 && isEar(p, i, q)) {
                tris.push_back({ids[p], ids[i], ids[q]});
                removeVertex(i);
                cur = q;
                clipped = true;
                break;
            }
        }
        if (!clipped) {
            // Degenerate input (crossing edges): cut off some convex corner
            // so the loop ends; the result may overlap, never runs away.
            i = cur;
            for (size_t tries = 0; tries < remaining; ++tries, i = next[i])
                if (cross(poly[prev[i]], poly[i], poly[next[i]]) > 0) break;
            size_t p = prev[i], q = next[i];
            // If no convex corner was found, the walk has come back to cur. That vertex is removed
            // without a triangle, so remaining still shrinks.
            if (cross(poly[p], poly[i], poly[q]) > 0) tris.push_back({ids[p], ids[i], ids[q]});
            removeVertex(i);
            cur = q;
        }
    }
    size_t i = cur;
    size_t p = prev[i], q = next[i];
    // The last three vertices may be flat, which adds no triangle.
    if (cross(poly[p], poly[i], poly[q]) > 0) tris.push_back({ids[p], ids[i], ids[q]});
    return tris;
}

// Corners that really turn (collinear ones don't count against the limit).
bool convexPiece(const Piece& pc, const std::vector<Point>& pts, size_t maxVertices) {
    size_t n = pc.size(), corners = 0;
    for (size_t k = 0; k < n; ++k) {
        for (size_t l = k + 1; l < n; ++l)
            if (pc[k] == pc[l]) return false;
        const Point& a = pts[size_t(pc[(k + n - 1) % n])];
        const Point& b = pts[size_t(pc[k])];
        const Point& c = pts[size_t(pc[(k + 1) % n])];
        // Straight-through vertices stay in the piece, because the edges on either side of them
        // are what neighbours are matched by.
        if (collinear(a, b, c)) continue;
        if (cross(a, b, c) < 0) return false;
        ++corners;
    }
    return corners <= maxVertices;
}

// Piece i has edge u -> v, piece j has v -> u: walk i from v round to u,
// then j from after u up to before v.
Piece mergeAlong(const Piece& pi, size_t ki, const Piece& pj, size_t kj) {
    Piece out;
    size_t ni = pi.size(), nj = pj.size();
    for (size_t s = 1; s <= ni; ++s) out.push_back(pi[(ki + s) % ni]);
    // pj[kj] = v, pj[kj+1] = u
    for (size_t s = 2; s < nj; ++s) out.push_back(pj[(kj + s) % nj]);
    return out;
}

// Greedily joins pieces across shared edges while the result stays convex and within maxVertices
// corners. All pieces have the same orientation, so a neighbour holds the shared edge in the
// opposite direction and is found by looking up v -> u. Every merge retires one piece, so the
// loops end.
std::vector<Piece> mergeConvex(std::vector<Piece> pieces, const std::vector<Point>& pts,
                               size_t maxVertices) {
    std::map<std::pair<int, int>, size_t> owner;  // directed edge -> piece
    auto addEdges = [&](size_t p) {
        const Piece& pc = pieces[p];
        for (size_t k = 0; k < pc.size(); ++k) owner[{pc[k], pc[(k + 1) % pc.size()]}] = p;
    };
    auto dropEdges = [&](size_t p) {
        const Piece& pc = pieces[p];
        for (size_t k = 0; k < pc.size(); ++k) {
            auto it = owner.find({pc[k], pc[(k + 1) % pc.size()]});
            // Overlapping pieces can claim the same directed edge; only an entry still held by p
            // is erased.
            if (it != owner.end() && it->second == p) owner.erase(it);
        }
    };
    for (size_t p = 0; p < pieces.size(); ++p) addEdges(p);
    std::vector<bool> alive(pieces.size(), true);

    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!alive[i]) continue;
            bool merged = true;
            while (merged) {
                merged = false;
                const Piece& pi = pieces[i];
                for (size_t ki = 0; ki < pi.size(); ++ki) {
                    int u = pi[ki], v = pi[(ki + 1) % pi.size()];
                    auto it = owner.find({v, u});
                    if (it == owner.end() || it->second == i || !alive[it->second]) continue;
                    size_t j = it->second;
                    const Piece& pj = pieces[j];
                    size_t kj = 0;
                    while (pj[kj] != v || pj[(kj + 1) % pj.size()] != u) ++kj;
                    Piece m = mergeAlong(pi, ki, pj, kj);
                    if (!convexPiece(m, pts, maxVertices)) continue;
                    // Edges must be dropped while both pieces still have their old vertices; after
                    // the move below the old keys of i could no longer be listed.
                    dropEdges(i);
                    dropEdges(j);
                    alive[j] = false;
                    pieces[i] = std::move(m);
                    addEdges(i);
                    merged = changed = true;
                    // pi and the edge index belong to the piece before the merge, so the scan
                    // starts again on the grown one.
                    break;
                }
            }
        }
    }
    std::vector<Piece> out;
    for (size_t p = 0; p < pieces.size(); ++p)
        if (alive[p]) out.push_back(std::move(pieces[p]));
    return out;
}

Ring oriented(const Ring& r, bool positive) {
    Ring out = r;
    if ((signedArea(out) > 0) != positive) std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

// Shoelace formula: (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4. As y grows down the image, a
// positive ring looks clockwise on screen.
double signedArea(const Ring& r) {
    double a = 0;
    for (size_t i = 0, n = r.size(); i < n; ++i) {
        const Point& p = r[i];
        const Point& q = r[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// Expects tightly packed rows of four bytes per pixel with alpha last.
void maskFromPixels(const unsigned char* rgba, int width, int height, Mask& out) {
    out.width = width;
    out.height = height;
    out.opaque.assign(size_t(width) * size_t(height), 0);
    for (size_t i = 0, n = out.opaque.size(); i < n; ++i) out.opaque[i] = rgba[4 * i + 3] >= kOpaqueAlpha;
}

bool loadMask(const std::string& path, Mask& out, std::string& error) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        error = IMG_GetError();
        return false;
    }
    // Image files decode to many pixel layouts; RGBA32 fixes the byte order in memory that
    // maskFromPixels reads.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    SDL_LockSurface(s);
    // A surface's rows may be padded to its pitch, so they are copied one by one into a buffer
    // without gaps.
    std::vector<unsigned char> packed(size_t(s->w) * size_t(s->h) * 4);
    for (int y = 0; y < s->h; ++y)
        std::copy_n(static_cast<const unsigned char*>(s->pixels) + size_t(y) * size_t(s->pitch), size_t(s->w) * 4,
                    packed.begin() + std::ptrdiff_t(size_t(y) * size_t(s->w) * 4));
    SDL_UnlockSurface(s);
    maskFromPixels(packed.data(), s->w, s->h, out);
    SDL_FreeSurface(s);
    return true;
}

// Marching squares: each 2x2 block of samples that isn't uniform adds one or two directed
// segments, which are then chained into closed rings, positive around opaque areas and negative
// around holes.
std::vector<Ring> contours(const Mask& m) {
    // Samples at pixel centres, with a transparent border so every contour
    // closes. A crossing lies midway between two neighbouring samples that
    // differ; its id is 2 * sample index (+1 for the vertical neighbour).
    const int gw = m.width + 2, gh = m.height + 2;
    auto sample = [&](int i, int j) { return m.at(i, j); };
    auto hId = [&](int i, int j) { return 2 * ((j + 1) * gw + (i + 1)); };
    auto vId = [&](int i, int j) { return 2 * ((j + 1) * gw + (i + 1)) + 1; };
    // Crossing position in doubled sample coordinates.
    auto pos2 = [&](int id, int& x2, int& y2) {
        int cell = id / 2;
        int i = cell % gw - 1, j = cell / gw - 1;
        if (id % 2 == 0) x2 = 2 * i + 1, y2 = 2 * j;
        else x2 = 2 * i, y2 = 2 * j + 1;
    };
    // Successor of each crossing. A crossing is shared by two neighbouring cells; with opaque kept
    // on the same side, one cell's segment ends there and the other's starts, so one slot is
    // enough and every chain closes.
    std::vector<int> next(size_t(2) * size_t(gw) * size_t(gh), -1);
    std::vector<int> order;  // crossings in the order their segments appear

    // Segment a-b separates corner (cx2, cy2); orient it so opaque lies on
    // the side where cross(b - a, corner - a) > 0.
    auto emit = [&](int a, int b, int cx2, int cy2, bool cornerOpaque) {
        int ax, ay, bx, by;
        pos2(a, ax, ay);
        pos2(b, bx, by);
        // Doubled coordinates keep this in whole numbers, so the sign is exact.
        long cr = long(bx - ax) * (cy2 - ay) - long(by - ay) * (cx2 - ax);
        if ((cr > 0) != cornerOpaque) std::swap(a, b);
        next[size_t(a)] = b;
        order.push_back(a);
    };

    for (int j = -1; j < m.height; ++j) {
        for (int i = -1; i < m.width; ++i) {
            bool tl = sample(i, j), tr = sample(i + 1, j);
            bool br = sample(i + 1, j + 1), bl = sample(i, j + 1);
            int code = tl << 3 | tr << 2 | br << 1 | bl;
            if (code == 0 || code == 15) continue;
            int T = hId(i, j), B = hId(i, j + 1), L = vId(i, j), R = vId(i + 1, j);
            int x0 = 2 * i, y0 = 2 * j, x1 = x0 + 2, y1 = y0 + 2;
            // Pixels that touch only at a corner don't connect: each opaque corner is cut off by
            // its own segment, which also keeps the contours from touching in the middle of the
            // cell.
            if (code == 0b1010) {  // TL and BR opaque: kept apart
                emit(T, L, x0, y0, true);
                emit(R, B, x1, y1, true);
                continue;
            }
            if (code == 0b0101) {  // TR and BL opaque: kept apart
                emit(T, R, x1, y0, true);
                emit(B, L, x0, y1, true);
                continue;
            }
            std::vector<int> crossings;
            if (tl != tr) crossings.push_back(T);
            if (tr != br) crossings.push_back(R);
            if (br != bl) crossings.push_back(B);
            if (bl != tl) crossings.push_back(L);
            // Without a diagonal case exactly two sides have a crossing, and the top-left sample
            // alone is enough to orient the segment.
            emit(crossings[0], crossings[1], x0, y0, tl);
        }
    }

    std::vector<Ring> rings;
    std::vector<bool> used(next.size(), false);
    for (int start : order) {
        if (used[size_t(start)]) continue;
        Ring r;
        for (int id = start; !used[size_t(id)]; id = next[size_t(id)]) {
            used[size_t(id)] = true;
            int x2, y2;
            pos2(id, x2, y2);
            // Sample (0,0) is the pixel centre (0.5, 0.5), hence the shift. A single opaque pixel
            // at the origin becomes the diamond (0,0.5), (0.5,0), (1,0.5), (0.5,1).
            r.push_back({x2 * 0.5 + 0.5, y2 * 0.5 + 0.5});
        }
        r = dropCollinear(r);
        if (r.size() >= 3) rings.push_back(std::move(r));
    }
    return rings;
}

// Douglas-Peucker on a closed ring: point 0 and the point farthest from it are fixed, and each
// span between kept points is split at its worst point while that lies more than tolerance off the
// chord. With tolerance 1, a point 0.8 away is dropped and one 1.2 away kept. The result may have
// fewer than three points.
Ring simplify(const Ring& r, double tolerance) {
    size_t n = r.size();
    if (n < 4) return r;
    size_t far = 0;
    double farD = -1;
    for (size_t i = 1; i < n; ++i) {
        double d = std::hypot(r[i].x - r[0].x, r[i].y - r[0].y);
        if (d > farD) farD = d, far = i;
    }
    std::vector<bool> keep(n, false);
    keep[0] = keep[far] = true;
    // Spans [a, b] of indices into r, b may be n (= index 0).
    std::vector<std::pair<size_t, size_t>> todo{{0, far}, {far, n}};
    while (!todo.empty()) {
        auto [a, b] = todo.back();
        todo.pop_back();
        const Point& A = r[a];
        const Point& B = r[b % n];
        double worst = -1;
        size_t at = a;
        for (size_t k = a + 1; k < b; ++k) {
            double d = distToSegment(r[k], A, B);
            if (d > worst) worst = d, at = k;
        }
        // at is still a when the span has no points in between.
        if (at != a && worst > tolerance) {
            keep[at] = true;
            todo.push_back({a, at});
            todo.push_back({at, b});
        }
    }
    Ring out;
    for (size_t i = 0; i < n; ++i)
        if (keep[i]) out.push_back(r[i]);
    return dropCollinear(out);
}

std::vector<Ring> convexPieces(const Ring& outer, const std::vector<Ring>& holes,
                               size_t maxVertices) {
    Ring poly = oriented(dropCollinear(outer), true);
    if (poly.size() < 3) return {};
    std::vector<Ring> hs;
    for (const Ring& h : holes) {
        Ring o = oriented(dropCollinear(h), false);
        if (o.size() >= 3) hs.push_back(std::move(o));
    }
    auto maxX = [](const Ring& r) {
        double x = r[0].x;
        for (const Point& p : r) x = std::max(x, p.x);
        return x;
    };
    // Bridges run to the right, so holes reaching furthest right go first; a later hole may then
    // attach to one that is already part of poly.
    std::stable_sort(hs.begin(), hs.end(),
                     [&](const Ring& a, const Ring& b) { return maxX(a) > maxX(b); });
    for (const Ring& h : hs) bridgeHole(poly, h);

    // One id per distinct position, so pieces on both sides of a bridge
    // count as neighbours.
    std::vector<Point> pts;
    std::vector<int> ids(poly.size());
    std::map<std::pair<double, double>, int> idOf;
    for (size_t i = 0; i < poly.size(); ++i) {
        auto [it, fresh] = idOf.try_emplace({poly[i].x, poly[i].y}, int(pts.size()));
        if (fresh) pts.push_back(poly[i]);
        ids[i] = it->second;
    }
    std::vector<Piece> pieces = mergeConvex(earClip(poly, ids), pts, maxVertices);

    std::vector<Ring> out;
    for (const Piece& pc : pieces) {
        Ring r;
        for (int id : pc) r.push_back(pts[size_t(id)]);
        r = dropCollinear(r);
        // Also drops slivers with next to no area.
        if (r.size() >= 3 && signedArea(r) > 1e-9) out.push_back(std::move(r));
    }
    return out;
}

Outline trace(const Mask& m, int coarseness) {
    Outline result;
    result.imageWidth = m.width;
    result.imageHeight = m.height;
    std::vector<Ring> raw = contours(m);

    // Simplify; if that makes contours meet, retry finer (the raw contours
    // never meet).
    std::vector<Ring> rings;
    // Halves the tolerance down to about a quarter pixel, then tries 0: coarseness 3 gives 3, 1.5,
    // 0.75, 0.375, 0.1875, 0. A negative coarseness counts as 0, and the pass at 0 is accepted
    // without the check, so the loop ends.
    for (double tol = std::max(0, coarseness);; tol = tol > 0.25 ? tol / 2 : 0) {
        rings.clear();
        bool flipped = false;
        for (const Ring& r : raw) {
            Ring s = simplify(r, tol);
            if (s.size() < 3) continue;  // smaller than the coarseness
            double a = signedArea(s);
            if (a == 0) continue;
            // A ring turned inside out by simplifying would swap the roles of outline and hole.
            if ((a > 0) != (signedArea(r) > 0)) flipped = true;
            rings.push_back(std::move(s));
        }
        if (tol == 0 || (!flipped && ringsAreSimple(rings))) break;
    }

    std::vector<size_t> outers;
    for (size_t i = 0; i < rings.size(); ++i)
        if (signedArea(rings[i]) > 0) outers.push_back(i);
    std::vector<std::vector<Ring>> holesOf(rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        if (signedArea(rings[i]) > 0) continue;
        // The smallest outer contour around the hole owns it.
        size_t best = rings.size();
        // The rings don't meet, so one vertex of the hole decides for all of it. With an island
        // inside a larger ring's hole, a hole in the island lies within both outer contours, and
        // the smaller area picks the island. A hole whose outer contour was simplified away is
        // left out.
        for (size_t o : outers)
            if (pointInRing(rings[i][0], rings[o]) &&
                (best == rings.size() || signedArea(rings[o]) < signedArea(rings[best])))
                best = o;
        if (best != rings.size()) holesOf[best].push_back(rings[i]);
    }

    const double cx = m.width / 2.0, cy = m.height / 2.0;
    for (size_t o : outers) {
        for (const Ring& piece : convexPieces(rings[o], holesOf[o])) {
            std::vector<Vec2> p;
            // Moves the origin from the image's top-left corner to its centre: x in an image 10
            // wide runs from -5 to 5.
            for (const Point& q : piece) p.push_back({float(q.x - cx), float(q.y - cy)});
            result.pieces.push_back(std::move(p));
        }
    }
    return result;
}

const Outline* Cache::get(const std::string& file, int coarseness, std::string& error) {
    auto key = std::make_pair(file, coarseness);
    auto it = entries_.find(key);
    // A failed entry holds null, so asking again returns null without reading the file, and error
    // is left as the caller passed it.
    if (it != entries_.end()) return it->second.get();
    Mask mask;
    std::unique_ptr<Outline> result;
    // A load function, if set, replaces reading the file from disk.
    if (!(load ? load(file, mask, error) : loadMask(file, mask, error))) {
        error = "can't read " + file + ": " + error;
    } else {
        Outline o = trace(mask, coarseness);
        if (o.pieces.empty()) error = file + " has no opaque area";
        else result = std::make_unique<Outline>(std::move(o));
    }
    // The outline lives on the heap under its entry, so the pointer handed out stays valid for as
    // long as the entry does.
    return entries_.emplace(key, std::move(result)).first->second.get();
}

}  // namespace eng::outline
