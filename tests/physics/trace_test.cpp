#include <gtest/gtest.h>

#include "engine/outline_trace.h"
#include "fixtures.h"

namespace {

using eng::Vec2;

bool isConvex(const std::vector<Vec2>& p) {
    int sign = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        const Vec2& c = p[(i + 2) % p.size()];
        double cr = double(b.x - a.x) * (c.y - b.y) - double(b.y - a.y) * (c.x - b.x);
        int s = (cr > 1e-6) - (cr < -1e-6);
        if (s == 0) continue;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return sign != 0;
}

// Is there a pixel of the other kind within `r` of pixel (x, y)?
bool nearEdge(const fixtures::Picture& pic, int x, int y, int r) {
    bool self = pic.opaque(x, y);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            int px = x + dx, py = y + dy;
            bool o = px >= 0 && py >= 0 && px < pic.width && py < pic.height && pic.opaque(px, py);
            if (o != self && dx * dx + dy * dy <= r * r) return true;
        }
    return false;
}

struct TraceCase {
    fixtures::Picture pic;
    int coarseness;
};

void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.pic.name << " c" << c.coarseness; }

class TraceTest : public ::testing::TestWithParam<TraceCase> {};

// The pieces are convex, small enough for the physics, don't overlap, and
// cover the opaque area (and only it) up to the coarseness.
TEST_P(TraceTest, PiecesMatchOpaqueArea) {
    const auto& [pic, coarseness] = GetParam();
    eng::outline::Cache cache;
    std::string err;
    const eng::Outline* o = cache.get(fixtures::write(pic), coarseness, err);
    ASSERT_NE(o, nullptr) << err;
    EXPECT_EQ(o->imageWidth, pic.width);
    EXPECT_EQ(o->imageHeight, pic.height);
    ASSERT_FALSE(o->pieces.empty());
    for (const auto& piece : o->pieces) {
        EXPECT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), 8u);
        EXPECT_TRUE(isConvex(piece));
    }
    const float cx = pic.width / 2.0f, cy = pic.height / 2.0f;
    int margin = coarseness + 1;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            float px = x + 0.5f - cx, py = y + 0.5f - cy;
            ASSERT_LE(fixtures::coverCount(o->pieces, px, py, true), 1)
                << "pieces overlap at " << x << "," << y;
            if (nearEdge(pic, x, y, margin)) continue;
            bool covered = fixtures::coverCount(o->pieces, px, py, false) > 0;
            ASSERT_EQ(covered, pic.opaque(x, y)) << pic.name << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TraceTest,
    ::testing::Values(TraceCase{{"l", 60, 60, fixtures::lShape}, 2},
                      TraceCase{{"ring", 80, 80, fixtures::ring}, 2},
                      TraceCase{{"ring", 80, 80, fixtures::ring}, 4},
                      TraceCase{{"islands", 80, 80, fixtures::islands}, 2},
                      TraceCase{{"islands", 80, 80, fixtures::islands}, 3},
                      TraceCase{{"blobs", 120, 90, fixtures::blobs}, 2},
                      TraceCase{{"blobs", 120, 90, fixtures::blobs}, 4},
                      // Holes whose bridge grazes a corner, or runs along an edge.
                      TraceCase{{"speckle69", 70, 44, fixtures::speckle<69>}, 2},
                      TraceCase{{"speckle240", 70, 44, fixtures::speckle<240>}, 2}),
    [](const auto& info) {
        return info.param.pic.name + "_c" + std::to_string(info.param.coarseness);
    });

TEST(TraceCache, RemembersPerFileAndCoarseness) {
    eng::outline::Cache cache;
    std::string err;
    std::string l = fixtures::write({"l", 60, 60, fixtures::lShape});
    const eng::Outline* a = cache.get(l, 2, err);
    EXPECT_EQ(cache.get(l, 2, err), a);
    EXPECT_NE(cache.get(l, 3, err), a);
    EXPECT_EQ(cache.size(), 2u);
}

TEST(TraceCache, UnreadableOrEmptyGivesNoOutline) {
    eng::outline::Cache cache;
    std::string err;
    EXPECT_EQ(cache.get(fixtures::dir() + "/missing.png", 2, err), nullptr);
    EXPECT_NE(err.find("missing.png"), std::string::npos);
    std::string empty = fixtures::write({"empty", 20, 20, [](int, int) { return false; }});
    err.clear();
    EXPECT_EQ(cache.get(empty, 2, err), nullptr);
    EXPECT_NE(err.find("no opaque"), std::string::npos);
}

// A concave polygon of many vertices splits into pieces covering it exactly.
TEST(ConvexPieces, StarSplitsIntoCoveringPieces) {
    eng::outline::Ring star;
    for (int k = 0; k < 14; ++k) {
        double a = k * M_PI / 7, r = k % 2 ? 12 : 30;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    auto pieces = eng::outline::convexPieces(star, {});
    std::vector<std::vector<Vec2>> ps;
    double area = 0;
    for (const auto& p : pieces) {
        EXPECT_LE(p.size(), 8u);
        area += eng::outline::signedArea(p);
        std::vector<Vec2> v;
        for (const auto& q : p) v.push_back({float(q.x), float(q.y)});
        EXPECT_TRUE(isConvex(v));
        ps.push_back(std::move(v));
    }
    EXPECT_NEAR(area, std::abs(eng::outline::signedArea(star)), 1e-6);
}

}  // namespace
