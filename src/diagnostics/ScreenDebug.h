#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/frame/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/events/KeyHandler.h"
#include "platform/events/PointerHandler.h"
#include "platform/log/LogType.h"
#include "platform/ui/Color.h"

namespace qipan {

// The colour an overlay entry is drawn in.
enum class OverlayColor {
    White,
    Red,
    Yellow,
};

// The on-screen log overlay, a component singleton under the root "Main".
//
// Content: at most 21 entries, oldest first, each with its text, stack trace
// and platform log type; a visible switch (on at first); a scroll position.
//
// Drawing: the component keeps a tree of its own under its object, a root
// canvas "Canvas" sorted above every other canvas, with a dimmed "Background"
// over the whole screen and one Text per entry under "Canvas/List", top to
// bottom, in the entry type's colour. Every frame it shows that tree while
// visible and not empty, hides it otherwise, rebuilds the texts when the
// entries changed and places the list at the scroll position. Dragging over
// the overlay scrolls the list; the release of the back or escape key
// toggles visible.
//
// Main thread only.
class ScreenDebug : public MonoSingleton<ScreenDebug>,
                    public platform::KeyHandler,
                    public platform::PointerHandler {
public:
    static constexpr std::size_t kMaxEntries = 21;
    // Above every canvas of the screens.
    static constexpr int kSortingOrder = 32767;
    static constexpr int kFontSize = 22;
    static constexpr float kMargin = 12.0F;

    struct Entry {
        std::string text;
        std::string stackTrace;
        platform::LogType type;
    };

    struct ScrollPosition {
        float x = 0.0F;
        float y = 0.0F;  // how far the list is scrolled up from its top
    };

    ScreenDebug() = default;
    // Settings only: a copy starts empty and visible, without a view.
    ScreenDebug(const ScreenDebug& other) : MonoSingleton<ScreenDebug>(other) {}

    // Adds an entry; with 21 entries or more already, the oldest goes first.
    void LogInfo(std::string text, std::string stackTrace, platform::LogType type);
    void Clear();

    const std::vector<Entry>& Lines() const { return mLines; }
    std::size_t Count() const { return mLines.size(); }

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    void ToggleVisible() { visible = !visible; }

    ScrollPosition scrollPosition() const { return scroll_; }
    void setScrollPosition(ScrollPosition position) { scroll_ = position; }

    // Assertion, message: white; error, exception: red; warning: yellow.
    static OverlayColor ColorOf(platform::LogType type);
    static platform::Color ColorValue(OverlayColor colour);

    // The overlay's canvas object (none before the first frame).
    platform::Object* View() const { return view_.Get(); }

    // Height the text of an entry takes in the list.
    static float EntryHeight(const std::string& text);

    void Update() override;

    void OnKeyUp(const platform::KeyEvent& event) override;
    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;

private:
    void EnsureView();
    void RebuildList();
    void PlaceList();
    float ListHeight() const;
    float ViewHeight() const;

    std::vector<Entry> mLines;
    ScrollPosition scroll_;
    bool visible = true;
    std::uint64_t revision_ = 0;
    std::uint64_t shownRevision_ = 0;
    float dragY_ = 0.0F;
    platform::WeakRef<platform::Object> view_;
    platform::WeakRef<platform::Object> list_;
};

}  // namespace qipan
