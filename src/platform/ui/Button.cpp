/*
 * Runs the click listeners when the button is usable; pointer clicks take the same gated path
 * through Click().
 */
#include "platform/ui/Button.h"

namespace qipan::platform {

bool Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return false;
    }
    onClick_.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace qipan::platform
