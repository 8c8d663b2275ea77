// DesktopKeys: the keyboard shortcuts of the desktop program, each acting
// through the same control a mouse would use. F1 or "?" shows or hides the
// key help; on the game screen (when it is the screen on top) Ctrl+Z clicks
// the take-back button, H the hint button and Ctrl+N the restart button,
// each only while that button is showing and usable, and the arrow keys and
// Enter play the board through its keyboard cursor; on a message box Enter
// clicks its confirming button. Letter keys are left to a text field that
// has the focus. Escape stays with UIBackKey.
// Ownership: a component of the screen root "/UIRoot".
#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/events/KeyHandler.h"

namespace qipan {

class DesktopKeys : public platform::Cloneable<DesktopKeys>, public platform::KeyHandler {
public:
    // The game screen's controls the shortcuts click.
    static constexpr std::string_view kTakeBack = "CenterSize/Bottom/TakeBack";
    static constexpr std::string_view kHint = "CenterSize/Bottom/Tip";
    static constexpr std::string_view kRestart = "TopBtn/Restart";
    // A message box's confirming button: "Sure" beside "Cancel", or "Yes"
    // alone.
    static constexpr std::string_view kSure = "Root/Sure";
    static constexpr std::string_view kYes = "Root/Yes";

    DesktopKeys() = default;
    DesktopKeys(const DesktopKeys& other) = default;

    void OnKeyDown(const platform::KeyEvent& event) override;

private:
    void ToggleHelp();
    // Clicks the game screen's control at `path` when it can be clicked.
    static bool ClickOnGameScreen(std::string_view path);
    // Clicks the control at `path` of the screen `screen` when it can be
    // clicked.
    static bool ClickOn(std::string_view screen, std::string_view path);
    bool OnBoard(const platform::KeyEvent& event);
};

}  // namespace qipan
