// InputField: a one-line text entry. A tap focuses it (the caret goes to
// the end); typed text goes in at the caret; backspace and delete remove a
// character before or after it, left/right/home/end move it; Enter, or a
// press on anything else, ends the edit. The text shows in the Text found
// at `textComponent` ("Text" under the object unless set), the placeholder
// graphic ("Placeholder") shows while the text is empty, and a blinking
// caret shows while focused.
// characterLimit (code points, 0 = none) and the content type filter what
// goes in: IntegerNumber takes digits and one leading minus sign.
// onValueChanged runs after every change of the text, onEndEdit when an
// edit ends, with the text.
// While focused the field counts as one of the scene's focused text fields,
// so the host takes typed text (and shows an on-screen keyboard) only then.
// Ownership: a component of its object; the text and placeholder are weak
// references.
#pragma once

#include <string>
#include <string_view>

#include "platform/events/KeyHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace qipan::platform {

class Graphic;
class Text;

enum class InputContentType { Standard, IntegerNumber };

class InputField : public Cloneable<InputField, Selectable>, public KeyHandler {
public:
    InputField() = default;
    InputField(const InputField& other);

    const std::string& GetText() const { return text_; }
    // Filtered and cut to the limit; runs onValueChanged when it changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    InputContentType ContentType() const { return contentType_; }
    void SetContentType(InputContentType type);
    // Seconds per caret blink (on and off).
    void SetCaretBlinkRate(float seconds) { blinkRate_ = seconds > 0.0F ? seconds : blinkRate_; }

    bool IsFocused() const { return focused_; }
    // Caret position in code points.
    int CaretPosition() const { return caret_; }
    void ActivateInputField();
    // Ends the edit (runs onEndEdit) when focused.
    void DeactivateInputField();

    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void SetTextComponentPath(std::string path);
    void SetPlaceholderPath(std::string path);
    Text* TextComponent() const;

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override;
    void OnKeyDown(const KeyEvent& event) override;
    void OnTextInput(const KeyEvent& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Insert(std::string_view typed);
    // The text with only what the content type and limit accept.
    std::string Filter(std::string_view text, std::size_t keepBefore) const;
    void Changed(std::string next, int caret);
    void ShowState();
    void Resolve() const;

    std::string text_;
    int characterLimit_ = 0;
    InputContentType contentType_ = InputContentType::Standard;
    float blinkRate_ = 0.85F;
    bool focused_ = false;
    int caret_ = 0;
    double blinkStart_ = 0.0;
    std::string textPath_ = "Text";
    std::string placeholderPath_ = "Placeholder";
    mutable WeakRef<Text> textComponent_;
    mutable WeakRef<Graphic> placeholder_;
    mutable bool resolved_ = false;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace qipan::platform
