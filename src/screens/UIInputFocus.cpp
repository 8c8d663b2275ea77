/*
 * Shows the child image "Focus" while the input field on the same object has the focus, polled at
 * each update. Without an input field the image is switched off.
 */
#include "screens/UIInputFocus.h"

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace qipan {

void UIInputFocus::Start() {
    // Sets the image at once, so the template's enabled state does not last until the first
    // update.
    Update();
}

void UIInputFocus::Update() {
    platform::Object& object = GetObject();
    const auto* field = object.GetComponent<platform::InputField>();
    platform::Object* ring = object.Find("Focus");
    auto* image = ring != nullptr ? ring->GetComponent<platform::Image>() : nullptr;
    if (image != nullptr) {
        image->SetEnabled(field != nullptr && field->IsFocused());
    }
}

}  // namespace qipan
