// Maps window positions of the mouse (window points) and of touch fingers
// (0..1 of the window) to canvas coordinates through the letterbox. The
// window's point size and its pixel size differ on high-density displays.
#pragma once

#include "platform/render/Letterbox.h"

namespace qipan::platform {

class WindowPointerMap {
public:
    WindowPointerMap() : letterbox_(DesignWidth, DesignHeight) {}
    WindowPointerMap(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    FloatPoint FromWindowPoint(float x, float y) const;
    FloatPoint FromTouch(float normalizedX, float normalizedY) const;

    const Letterbox& Box() const { return letterbox_; }

private:
    int windowWidth_ = DesignWidth;
    int windowHeight_ = DesignHeight;
    Letterbox letterbox_;
};

}  // namespace qipan::platform
