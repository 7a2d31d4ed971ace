// Random numbers, console lines and the URL opener.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/system.h"

namespace {

TEST(Random, SameSeedSameDraws) {
    eng::Random a(1234), b(1234), c(1235);
    std::vector<int> da, db, dc;
    for (int i = 0; i < 50; ++i) {
        da.push_back(a.range(1, 1000));
        db.push_back(b.range(1, 1000));
        dc.push_back(c.range(1, 1000));
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    // Seeding again restarts the sequence, so the next draw equals the first one.
    a.seed(1234);
    EXPECT_EQ(a.range(1, 1000), da[0]);
}

TEST(Random, ClosedRangesHitEveryValueEvenly) {
    struct Case { int lo, hi; };
    // Covers a single value, negative bounds and, with {7, 2}, bounds in reverse order, which must
    // behave like 2 to 7.
    const Case cases[] = {{1, 1}, {1, 3}, {-500, 500}, {3000, 4000}, {7, 2}};
    eng::Random r(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        int lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        int n = hi - lo + 1;
        std::map<int, int> seen;
        const int perValue = 200;
        for (int i = 0; i < n * perValue; ++i) {
            int v = r.range(c.lo, c.hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            ++seen[v];
        }
        EXPECT_EQ(int(seen.size()), n);
        // About 200 draws are expected for each value; more than 66 is enough, which leaves room
        // for chance but catches a value that is clearly favoured less.
        for (auto [v, k] : seen) EXPECT_GT(k, perValue / 3) << v;
    }
    // This span holds 2^32 values, one more than a 32-bit unsigned count can express.
    for (int i = 0; i < 100; ++i) r.range(INT_MIN, INT_MAX);  // the whole span is fine
    for (int i = 0; i < 100; ++i) {
        double u = r.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(Console, KeepsLines) {
    eng::Console console;
    console.echo = false;
    console.print("saved level and Music");
    console.print("menu");
    EXPECT_TRUE(console.contains("saved level and Music"));
    // Only a whole line matches, not the beginning of one.
    EXPECT_FALSE(console.contains("saved level"));
    EXPECT_EQ(console.lines().size(), 2u);
}

TEST(System, OpensOnlyPlainWebAddresses) {
    struct Case { std::string url; bool opens; };
    // The case with the zero byte passes its length, because a string built from the bare literal
    // would end at that byte and look like a valid address.
    const Case cases[] = {
        {"https://example.com/wobi?id=1&x=%20", true},
        {"http://example.com", true},
        {"https://", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"HTTPS//example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com\n; rm -rf ~", false},
        {std::string("https://example.com\0x", 22), false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        eng::System sys;
        std::vector<std::string> asked;
        // Stands in for the real opener, so nothing is launched and the test sees what would have
        // been. A refused address must not get this far.
        sys.opener = [&](const std::string& u) { asked.push_back(u); return true; };
        EXPECT_EQ(sys.openURL(c.url), c.opens);
        EXPECT_EQ(asked.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(sys.opened.size(), c.opens ? 1u : 0u);
    }
}

TEST(System, WallClockIsSeconds) {
    std::int64_t s = eng::System::wallSeconds();
    EXPECT_GT(s, 1600000000);   // after 2020
    EXPECT_LT(s, 10000000000);  // not milliseconds
}

}  // namespace
