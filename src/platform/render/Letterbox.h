// Fits the fixed-size design canvas (720 x 1280) into a window of any size,
// keeping its aspect: the canvas is scaled uniformly and centred, and the
// rest of the window shows bars. Converts between canvas coordinates (design
// units, origin lower-left, y up) and window pixels (origin top-left, y down).
// Holds no SDL types so it can be tested on its own.
#pragma once

namespace qipan::platform {

inline constexpr int DesignWidth = 720;
inline constexpr int DesignHeight = 1280;

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct FloatPoint {
    float x = 0.0F;
    float y = 0.0F;
};

class Letterbox {
public:
    // `outputWidth` x `outputHeight` are the pixels drawn into. A zero or
    // negative size (a minimised window) yields a zero viewport.
    Letterbox(int outputWidth, int outputHeight, int designWidth = DesignWidth,
              int designHeight = DesignHeight);

    float Scale() const { return scale_; }
    // The output pixels the canvas covers.
    PixelRect Viewport() const { return viewport_; }
    int OutputWidth() const { return outputWidth_; }
    int OutputHeight() const { return outputHeight_; }
    int DesignWidthUnits() const { return designWidth_; }
    int DesignHeightUnits() const { return designHeight_; }

    // Output pixel -> canvas point (y up). Points in the bars fall outside
    // the canvas range; they are not clamped.
    FloatPoint PixelToCanvas(float px, float py) const;
    // Canvas point -> output pixel.
    FloatPoint CanvasToPixel(float cx, float cy) const;
    // A canvas rectangle (lower-left corner x, y; size w, h) as output pixels.
    PixelRect CanvasRectToPixels(float x, float y, float w, float h) const;

private:
    int outputWidth_;
    int outputHeight_;
    int designWidth_;
    int designHeight_;
    float scale_ = 0.0F;
    float offsetX_ = 0.0F;
    float offsetY_ = 0.0F;
    PixelRect viewport_;
};

// The initial window size: the design size scaled to fit `usableWidth` x
// `usableHeight` (the display's usable bounds less room for the window
// frame), never above the design size, never below a quarter of it.
PixelRect FitWindowToBounds(int usableWidth, int usableHeight, int designWidth = DesignWidth,
                            int designHeight = DesignHeight);

}  // namespace qipan::platform
