#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log/LogType.h"

namespace qipan {

// The colour an overlay entry is drawn in.
enum class OverlayColor {
    White,
    Red,
    Yellow,
};

// The on-screen log overlay's content: at most 21 entries, oldest first, each
// with its text, stack trace and platform log type; a visible switch; a
// scroll position. Drawing is the renderer's part: it draws each entry in
// ColorOf(type) while Visible() and the list is not empty, and the back or
// escape key, when released, calls ToggleVisible(). Entries may be added from
// any thread.
class ScreenDebug {
public:
    static constexpr std::size_t kMaxEntries = 21;

    struct Entry {
        std::string text;
        std::string stackTrace;
        platform::LogType type;
    };

    struct ScrollPosition {
        float x = 0.0F;
        float y = 0.0F;
    };

    // Adds an entry; with 21 entries or more already, the oldest goes first.
    void LogInfo(std::string text, std::string stackTrace, platform::LogType type);
    void Clear();

    // A copy of the entries, oldest first.
    std::vector<Entry> Lines() const;
    std::size_t Count() const;

    bool isVisible() const;
    void setVisible(bool visible);
    void ToggleVisible();

    ScrollPosition scrollPosition() const;
    void setScrollPosition(ScrollPosition position);

    // Assertion, message: white; error, exception: red; warning: yellow.
    static OverlayColor ColorOf(platform::LogType type);

private:
    mutable std::mutex mutex_;
    std::vector<Entry> mLines;
    ScrollPosition scroll_;
    bool visible = true;
};

}  // namespace qipan
