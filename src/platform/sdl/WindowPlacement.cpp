/*
 * Turns a stored window rectangle into one that lies on a display present now. FromStored reads
 * the text through ParseRect and pairs it with the full-screen flag, and FormatRect writes the
 * form that ParseRect accepts. FitToDisplays is a separate step: it picks a display by shared
 * area, then clamps the size and after that the position. The functions keep no state between
 * calls.
 */
#include "platform/sdl/WindowPlacement.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

namespace qipan::platform {

namespace {

int Overlap(const PixelRect& a, const PixelRect& b) {
    const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    // Both sides are tested because two negative gaps would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

std::optional<PixelRect> WindowPlacement::ParseRect(std::string_view text) {
    int values[4] = {0, 0, 0, 0};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        // from_chars takes a minus sign but no leading space or plus, so "10, 20,800,600" gives
        // none, as does a number too large for int.
        const auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc()) {
            return std::nullopt;
        }
        at = next;
        if (i < 3) {
            if (at == end || *at != ',') {
                return std::nullopt;
            }
            ++at;
        }
    }
    // Text left after the fourth number rejects the whole; x and y may be negative.
    if (at != end || values[2] <= 0 || values[3] <= 0) {
        return std::nullopt;
    }
    return PixelRect{values[0], values[1], values[2], values[3]};
}

std::string WindowPlacement::FormatRect(const PixelRect& rect) {
    return fmt::format("{},{},{},{}", rect.x, rect.y, rect.w, rect.h);
}

std::optional<WindowPlacement> WindowPlacement::FromStored(std::string_view rect, int fullScreen) {
    const auto parsed = ParseRect(rect);
    if (!parsed) {
        return std::nullopt;
    }
    return WindowPlacement{*parsed, fullScreen == 1};
}

PixelRect WindowPlacement::FitToDisplays(const PixelRect& rect,
                                         const std::vector<PixelRect>& displays) {
    if (displays.empty()) {
        return rect;
    }
    const PixelRect* best = &displays.front();
    // Starting below zero lets the first display win even with no overlap; a tie keeps the earlier
    // one.
    int bestOverlap = -1;
    for (const PixelRect& display : displays) {
        const int overlap = Overlap(rect, display);
        if (overlap > bestOverlap) {
            best = &display;
            bestOverlap = overlap;
        }
    }
    PixelRect fitted = rect;
    // std::clamp needs its low bound not above its high one, hence the min for a display smaller
    // than the minimum size.
    fitted.w = std::clamp(rect.w, std::min(kMinWidth, best->w), best->w);
    fitted.h = std::clamp(rect.h, std::min(kMinHeight, best->h), best->h);
    // Uses the fitted size, so the upper bound cannot fall below the display's edge: x 1800 with
    // width 800 on a display spanning 0 to 1920 becomes 1120.
    fitted.x = std::clamp(rect.x, best->x, best->x + best->w - fitted.w);
    fitted.y = std::clamp(rect.y, best->y, best->y + best->h - fitted.h);
    return fitted;
}

}  // namespace qipan::platform
