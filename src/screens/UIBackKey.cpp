/*
 * Turns a back-key release into a click on the top screen's close button. The button is looked up
 * afresh at each release, so no state is kept between keys or screens.
 */
#include "screens/UIBackKey.h"

#include "platform/core/Object.h"
#include "platform/ui/BackKeyButton.h"
#include "platform/ui/Button.h"
#include "screens/UIManager.h"

namespace qipan {

platform::Button* UIBackKey::CurrentCloseButton() {
    UIManager& screens = UIManager::Instance();
    const std::string top = screens.TopScreen({"HintUI"});
    platform::Object* view = top.empty() ? nullptr : screens.GetView(top);
    if (view == nullptr) {
        return nullptr;
    }
    platform::Button* found = nullptr;
    // The loop has no early exit, so among several usable marks the last one in the returned order
    // wins. A later mark without a usable button does not undo an earlier find.
    for (platform::BackKeyButton* mark : view->GetComponentsInChildren<platform::BackKeyButton>()) {
        if (!mark->IsActiveAndEnabled()) {
            continue;
        }
        platform::Button* button = mark->GetObject().GetComponent<platform::Button>();
        if (button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable()) {
            found = button;
        }
    }
    return found;
}

void UIBackKey::OnKeyUp(const platform::KeyEvent& event) {
    if (!platform::IsBackRelease(event)) {
        return;
    }
    if (platform::Button* button = CurrentCloseButton()) {
        button->Click();
    }
}

}  // namespace qipan
