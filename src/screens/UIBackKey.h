// UIBackKey: the escape and back keys act as the close control of the
// screen on top (UIManager::TopScreen, the hints left aside): its button
// marked BackKeyButton is clicked when it is active, enabled and
// interactable. A top screen without a usable close control ignores the key;
// screens beneath it are never reached.
// Ownership: a component of the screen root "/UIRoot".
#pragma once

#include "platform/core/Component.h"
#include "platform/events/KeyHandler.h"

namespace qipan {

namespace platform {
class Button;
}  // namespace platform

class UIBackKey : public platform::Cloneable<UIBackKey>, public platform::KeyHandler {
public:
    UIBackKey() = default;
    UIBackKey(const UIBackKey& other) = default;

    void OnKeyUp(const platform::KeyEvent& event) override;

    // The button the key would click now, or none.
    static platform::Button* CurrentCloseButton();
};

}  // namespace qipan
