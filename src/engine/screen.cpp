/*
 * Computes the letterbox for a window size, then uses its scale and offset to turn window pixels
 * into content points.
 */
#include "screen.h"

#include <algorithm>

namespace eng {

ScreenMetrics ScreenMetrics::forWindow(int pixelWidth, int pixelHeight) {
    ScreenMetrics m;
    // The defaults stand here; their scale of 1 is valid for toContent to divide by.
    if (pixelWidth <= 0 || pixelHeight <= 0) return m;
    float w = float(pixelWidth), h = float(pixelHeight);
    // For 640 x 1136 pixels: scale 2, view 320 x 568, originY -44, offsetY 88.
    m.scale = std::min(w / contentWidth, h / contentHeight);
    m.viewWidth = w / m.scale;
    m.viewHeight = h / m.scale;
    m.originX = -(m.viewWidth - contentWidth) / 2;
    m.originY = -(m.viewHeight - contentHeight) / 2;
    m.viewRight = m.originX + m.viewWidth;
    m.viewBottom = m.originY + m.viewHeight;
    m.viewableContentWidth = contentWidth;
    m.offsetX = -m.originX * m.scale;
    m.offsetY = -m.originY * m.scale;
    return m;
}

void ScreenMetrics::toContent(float px, float py, float& cx, float& cy) const {
    cx = (px - offsetX) / scale;
    cy = (py - offsetY) / scale;
}

}  // namespace eng
