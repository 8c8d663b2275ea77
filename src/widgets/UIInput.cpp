/*
 * Reads and sets the text of a UI object whichever control holds it. Both functions try the
 * InputField first, then a Text on the object, then a Text on its child "Text", so they settle on
 * the same control.
 */
#include "widgets/UIInput.h"

#include "platform/core/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace qipan {

std::string UIInput::TextOf(const platform::Object* field) {
    if (field == nullptr) {
        return {};
    }
    if (const auto* input = field->GetComponent<platform::InputField>()) {
        return input->GetText();
    }
    if (const auto* text = field->GetComponent<platform::Text>()) {
        return text->GetText();
    }
    if (const platform::Object* child = field->Find("Text")) {
        if (const auto* text = child->GetComponent<platform::Text>()) {
            return text->GetText();
        }
    }
    // An empty field gives the same result, so a caller cannot tell "no text control" from
    // "nothing typed".
    return {};
}

bool UIInput::SetTextOf(platform::Object* field, const std::string& text) {
    if (field == nullptr) {
        return false;
    }
    if (auto* input = field->GetComponent<platform::InputField>()) {
        input->SetText(text);
        // Ends the edit too, so a field that was being edited does not stay in that state.
        input->DeactivateInputField();
        return true;
    }
    platform::Text* target = field->GetComponent<platform::Text>();
    if (target == nullptr) {
        if (platform::Object* child = field->Find("Text")) {
            target = child->GetComponent<platform::Text>();
        }
    }
    if (target == nullptr) {
        return false;
    }
    target->SetText(text);
    return true;
}

}  // namespace qipan
