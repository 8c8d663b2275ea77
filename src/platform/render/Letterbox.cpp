/*
 * Maps between a fixed design canvas and a window's pixels with one scale and two offsets, which
 * the constructor works out once. The conversions read those values and flip the y axis; a
 * separate function picks a starting window size.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace qipan::platform {

Letterbox::Letterbox(int outputWidth, int outputHeight, int designWidth, int designHeight)
    : outputWidth_(std::max(outputWidth, 0)),
      outputHeight_(std::max(outputHeight, 0)),
      designWidth_(std::max(designWidth, 1)),
      designHeight_(std::max(designHeight, 1)) {
    // Scale and offsets stay 0 here, so the viewport is empty and CanvasToPixel gives the origin.
    if (outputWidth_ == 0 || outputHeight_ == 0) {
        return;
    }
    // The smaller ratio fits both sides. For 1920 x 1080 and a 720 x 1280 canvas it is 0.84375, so
    // the width is 607.5, offsetX_ is 656.25, and the viewport runs from pixel 656 to 1264.
    scale_ = std::min(static_cast<float>(outputWidth_) / static_cast<float>(designWidth_),
                      static_cast<float>(outputHeight_) / static_cast<float>(designHeight_));
    const float width = static_cast<float>(designWidth_) * scale_;
    const float height = static_cast<float>(designHeight_) * scale_;
    offsetX_ = (static_cast<float>(outputWidth_) - width) * 0.5F;
    offsetY_ = (static_cast<float>(outputHeight_) - height) * 0.5F;
    viewport_ = CanvasRectToPixels(0.0F, 0.0F, static_cast<float>(designWidth_),
                                   static_cast<float>(designHeight_));
}

FloatPoint Letterbox::PixelToCanvas(float px, float py) const {
    // Guards the divisions below, since an empty output has scale 0.
    if (scale_ <= 0.0F) {
        return {};
    }
    const float cx = (px - offsetX_) / scale_;
    const float cyDown = (py - offsetY_) / scale_;
    return {cx, static_cast<float>(designHeight_) - cyDown};
}

FloatPoint Letterbox::CanvasToPixel(float cx, float cy) const {
    return {offsetX_ + cx * scale_, offsetY_ + (static_cast<float>(designHeight_) - cy) * scale_};
}

PixelRect Letterbox::CanvasRectToPixels(float x, float y, float w, float h) const {
    // Round the edges, not the size, so that adjacent rectangles meet exactly.
    const FloatPoint topLeft = CanvasToPixel(x, y + h);
    const FloatPoint bottomRight = CanvasToPixel(x + w, y);
    // At scale 0.5 with no offset, two 5-unit rectangles side by side have edges 0, 2.5 and 5,
    // which round to 0, 3 and 5: widths 3 and 2. Rounding each width would give 3 and 3, an
    // overlap.
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    const int right = static_cast<int>(std::lround(bottomRight.x));
    const int bottom = static_cast<int>(std::lround(bottomRight.y));
    return {left, top, right - left, bottom - top};
}

PixelRect FitWindowToBounds(int usableWidth, int usableHeight, int designWidth, int designHeight) {
    // Room for the title bar and borders the window manager adds.
    constexpr int FrameAllowance = 48;
    const float availableW = static_cast<float>(std::max(usableWidth, 1));
    const float availableH = static_cast<float>(std::max(usableHeight - FrameAllowance, 1));
    float scale = std::min(availableW / static_cast<float>(designWidth),
                           availableH / static_cast<float>(designHeight));
    // Usable bounds of 1920 x 1200 leave 1152 in height, so the scale is 0.9 and the window 648 x
    // 1152. On a very small display the lower limit wins, and the window can exceed the usable
    // area.
    scale = std::clamp(scale, 0.25F, 1.0F);
    return {0, 0, static_cast<int>(std::lround(static_cast<float>(designWidth) * scale)),
            static_cast<int>(std::lround(static_cast<float>(designHeight) * scale))};
}

}  // namespace qipan::platform
