/*
 * Checks how a window's size becomes a scale, an origin and a visible area around content of 320
 * by 480, including the mapping of window corners to content coordinates.
 */
#include <gtest/gtest.h>

#include "engine/screen.h"

namespace {

struct LetterboxCase {
    int w, h;
    float scale, originX, originY, viewWidth, viewHeight;
};

TEST(ScreenMetrics, LetterboxFitsTheContentAreaAndCentresIt) {
    // The scale is the smaller of w / 320 and h / 480. For 750 x 1334 that is 2.34375 rather than
    // 2.779, so the view is 1334 / 2.34375 = 569.1733 high; half of the extra 89.1733 lies above
    // the content, giving originY -44.5867.
    const LetterboxCase cases[] = {
        {320, 480, 1, 0, 0, 320, 480},          // exactly 2:3
        {640, 960, 2, 0, 0, 320, 480},          // 2:3 at twice the size
        {640, 1136, 2, 0, -44, 320, 568},       // taller: margins above and below
        {1024, 768, 1.6f, -160, 0, 640, 480},   // wider: margins left and right
        {750, 1334, 2.34375f, 0, -44.5867f, 320, 569.1733f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto m = eng::ScreenMetrics::forWindow(c.w, c.h);
        EXPECT_NEAR(m.scale, c.scale, 1e-4);
        EXPECT_NEAR(m.originX, c.originX, 1e-3);
        EXPECT_NEAR(m.originY, c.originY, 1e-3);
        EXPECT_NEAR(m.viewWidth, c.viewWidth, 1e-3);
        EXPECT_NEAR(m.viewHeight, c.viewHeight, 1e-3);
        EXPECT_NEAR(m.viewRight, c.originX + c.viewWidth, 1e-3);
        EXPECT_NEAR(m.viewBottom, c.originY + c.viewHeight, 1e-3);
        EXPECT_FLOAT_EQ(m.viewableContentWidth, 320);
        EXPECT_FLOAT_EQ(m.centerX, 160);
        EXPECT_FLOAT_EQ(m.centerY, 240);
        // The window's corners are the visible screen's corners.
        float cx, cy;
        m.toContent(0, 0, cx, cy);
        EXPECT_NEAR(cx, m.originX, 1e-3);
        EXPECT_NEAR(cy, m.originY, 1e-3);
        m.toContent(float(c.w), float(c.h), cx, cy);
        EXPECT_NEAR(cx, m.viewRight, 1e-3);
        EXPECT_NEAR(cy, m.viewBottom, 1e-3);
    }
}

// A size of zero would lead to a scale of zero and a division by it, so such a window leaves scale
// 1 and width 320.
TEST(ScreenMetrics, EmptyWindowKeepsTheDefaults) {
    auto m = eng::ScreenMetrics::forWindow(0, 0);
    EXPECT_FLOAT_EQ(m.scale, 1);
    EXPECT_FLOAT_EQ(m.viewWidth, 320);
}

}  // namespace
