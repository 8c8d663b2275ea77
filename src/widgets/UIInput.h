// UIInput: the text a player typed into an input field control (the
// InputField on the object, else the Text on it or its child "Text").
#pragma once

#include <string>

namespace qipan {

namespace platform {
class Object;
}  // namespace platform

class UIInput {
public:
    static std::string TextOf(const platform::Object* field);
    // Replaces the typed text (as a player's edit that ends); false when the
    // object takes no text.
    static bool SetTextOf(platform::Object* field, const std::string& text);
};

}  // namespace qipan
