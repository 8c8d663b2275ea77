// Renders what the scene shows into a PNG. The SDL back end provides the
// implementation (a software renderer); headless code only sees this.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Scene.h"

namespace qipan::platform {

class ScreenshotRenderer {
public:
    virtual ~ScreenshotRenderer() = default;
    // PNG bytes of the scene as drawn now; empty on failure.
    virtual std::vector<std::uint8_t> RenderPng(const Scene& scene) = 0;
};

}  // namespace qipan::platform
