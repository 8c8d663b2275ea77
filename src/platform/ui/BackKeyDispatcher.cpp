/*
 * Turns a back-key release into a click. OnKeyUp asks CurrentCloseButton for the target; that
 * walks the graphics in draw order and keeps the last match, so the topmost close control wins.
 */
#include "platform/ui/BackKeyDispatcher.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/BackKeyButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"

namespace qipan::platform {

Button* BackKeyDispatcher::CurrentCloseButton(const Scene& scene) {
    Button* current = nullptr;
    const Object* last = nullptr;
    for (const Graphic* graphic : GraphicsInDrawOrder(scene)) {
        const Object& object = graphic->GetObject();
        // An object's graphics follow one another in the draw order, so comparing with the
        // previous object is enough to test each object once.
        if (&object == last) {
            continue;
        }
        last = &object;
        const auto* mark = object.GetComponent<BackKeyButton>();
        if (mark == nullptr || !mark->IsActiveAndEnabled()) {
            continue;
        }
        auto* button = object.GetComponent<Button>();
        if (button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable()) {
            current = button;
        }
    }
    return current;
}

void BackKeyDispatcher::OnKeyUp(const KeyEvent& event) {
    if (!IsBackRelease(event)) {
        return;
    }
    if (Button* button = CurrentCloseButton(*GetObject().GetScene())) {
        button->Click();
    }
}

}  // namespace qipan::platform
