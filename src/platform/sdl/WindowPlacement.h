// WindowPlacement: where the window stood and how large it was when the
// program last ended, kept by the program in its preferences so the next run
// opens it there ("Window_Placement" as "x,y,width,height", "Window_FullScreen"
// 0 or 1). A stored place that no longer fits a display (a monitor
// unplugged, a smaller screen) is moved and shrunk onto the nearest one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Letterbox.h"

namespace qipan::platform {

struct WindowPlacement {
    PixelRect rect;
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;

    static constexpr const char* kRectKey = "Window_Placement";
    static constexpr const char* kFullScreenKey = "Window_FullScreen";
    // The smallest window kept (a quarter of the design canvas).
    static constexpr int kMinWidth = 180;
    static constexpr int kMinHeight = 320;

    // "x,y,width,height" with a positive size; none for anything else.
    static std::optional<PixelRect> ParseRect(std::string_view text);
    static std::string FormatRect(const PixelRect& rect);

    // The placement from its two stored values, none when the rectangle is
    // not usable.
    static std::optional<WindowPlacement> FromStored(std::string_view rect, int fullScreen);

    // `rect` moved and shrunk so that it lies on the display bounds that
    // overlap it most (the first when none does). No displays: unchanged.
    static PixelRect FitToDisplays(const PixelRect& rect, const std::vector<PixelRect>& displays);
};

}  // namespace qipan::platform
