// Screenshots of a scene through the SDL software renderer: the object tree
// is walked into a draw list and rendered off screen at the design size.
#pragma once

#include "platform/headless/ScreenshotRenderer.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/OffscreenFrame.h"

namespace qipan::platform {

class SceneScreenshot : public ScreenshotRenderer {
public:
    explicit SceneScreenshot(DrawColor background = {0.0F, 0.0F, 0.0F, 1.0F},
                             int width = DesignWidth, int height = DesignHeight)
        : frame_(width, height), background_(background) {}

    std::vector<std::uint8_t> RenderPng(const Scene& scene) override;

    // Null when the off-screen frame could not be made.
    DrawListRenderer* Drawer() { return frame_.Drawer(); }

private:
    OffscreenFrame frame_;
    DrawColor background_;
};

}  // namespace qipan::platform
