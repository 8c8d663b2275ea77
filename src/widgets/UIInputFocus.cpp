/*
 * Looks up the field and its ring once at the start, then copies the field's focus to the ring on
 * every update; with a ring but no field, the ring is hidden.
 */
#include "widgets/UIInputFocus.h"

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace qipan {

void UIInputFocus::Start() {
    platform::Object& object = GetObject();
    field_ = object.GetComponent<platform::InputField>();
    platform::Object* ring = object.Find("Focus");
    ring_ = ring != nullptr ? ring->GetComponent<platform::Image>() : nullptr;
    // Sets the ring at once instead of leaving the template's state until the next update.
    Update();
}

void UIInputFocus::Update() {
    if (platform::Image* image = ring_.Get()) {
        const platform::InputField* field = field_.Get();
        image->SetEnabled(field != nullptr && field->IsFocused());
    }
}

}  // namespace qipan
