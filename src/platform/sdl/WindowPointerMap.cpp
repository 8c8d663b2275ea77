/*
 * Turns mouse and finger positions into output pixels, from which the letterbox works out canvas
 * coordinates.
 */
#include "platform/sdl/WindowPointerMap.h"

#include <algorithm>

namespace qipan::platform {

// Sizes below 1 are raised to 1, since FromWindowPoint divides by them.
WindowPointerMap::WindowPointerMap(int windowWidth, int windowHeight, int pixelWidth,
                                   int pixelHeight)
    : windowWidth_(std::max(windowWidth, 1)),
      windowHeight_(std::max(windowHeight, 1)),
      letterbox_(pixelWidth, pixelHeight) {}

// With a window 800 points wide and an output of 1600 pixels the ratio is 2, so x = 100 becomes
// pixel 200.
FloatPoint WindowPointerMap::FromWindowPoint(float x, float y) const {
    const float ratioX =
        static_cast<float>(letterbox_.OutputWidth()) / static_cast<float>(windowWidth_);
    const float ratioY =
        static_cast<float>(letterbox_.OutputHeight()) / static_cast<float>(windowHeight_);
    return letterbox_.PixelToCanvas(x * ratioX, y * ratioY);
}

FloatPoint WindowPointerMap::FromTouch(float normalizedX, float normalizedY) const {
    return letterbox_.PixelToCanvas(normalizedX * static_cast<float>(letterbox_.OutputWidth()),
                                    normalizedY * static_cast<float>(letterbox_.OutputHeight()));
}

}  // namespace qipan::platform
