// Screen metrics: the 320 x 480 content area letterboxed into the window.
#pragma once

namespace eng {

struct ScreenMetrics {
    static constexpr float contentWidth = 320, contentHeight = 480;
    float centerX = 160, centerY = 240;
    // Top-left corner of the visible screen in content points (0 or negative).
    float originX = 0, originY = 0;
    // Whole visible screen in content points.
    float viewWidth = 320, viewHeight = 480;
    float viewRight = 320, viewBottom = 480;
    // Width of the content area as drawn (the letterboxed content width).
    float viewableContentWidth = 320;
    // Window pixels per content point, and the window pixel of content (0, 0).
    float scale = 1;
    float offsetX = 0, offsetY = 0;

    // Letterbox: the largest uniform scale at which the whole content area
    // fits the window, centred; the margins show content beyond 0..320/480.
    static ScreenMetrics forWindow(int pixelWidth, int pixelHeight);
    // Window pixel to content point.
    void toContent(float px, float py, float& cx, float& cy) const;
};

}  // namespace eng
