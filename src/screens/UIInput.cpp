/*
 * Reads the text of a field object: its own Text component comes first, then the one on its child
 * "Text". A null field or a missing Text gives an empty string.
 */
#include "screens/UIInput.h"

#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace qipan {

std::string UIInput::TextOf(const platform::Object* field) {
    if (field == nullptr) {
        return {};
    }
    if (const auto* text = field->GetComponent<platform::Text>()) {
        return text->GetText();
    }
    if (const platform::Object* child = field->Find("Text")) {
        if (const auto* text = child->GetComponent<platform::Text>()) {
            return text->GetText();
        }
    }
    return {};
}

}  // namespace qipan
