/*
 * Edits one line of UTF-8 text held in text_, with the caret counted in code points rather than
 * bytes. Text set from code passes through Filter, typed text through Insert, and SetText, typing
 * and deletions then meet in Changed, which stores the text, refreshes the display and runs the
 * event. ShowState copies the state to the Text and the placeholder; it also runs on every Update,
 * which makes the caret blink and retries lookups that failed. Typing and keys do nothing until
 * ActivateInputField has set focused_, and the scene is told once when focus starts and once when
 * it ends.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ObjectPath.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace qipan::platform {
namespace {

// Byte length of a UTF-8 character, read from its first byte: 0x41 gives 1, 0xC3 gives 2, 0xE4
// gives 3. A stray continuation byte (0x80 to 0xBF) gives 1, so loops over malformed text still
// advance.
std::size_t CodePointLength(unsigned char lead) {
    return lead < 0x80U ? 1 : lead >= 0xF0U ? 4 : lead >= 0xE0U ? 3 : lead >= 0xC0U ? 2 : 1;
}

}  // namespace

// Copies the text, settings and references, but not focus, caret, blink time or listeners: a copy
// starts unfocused with the caret at 0 and both events empty. The copied references still point at
// the source's children until RemapReferences runs.
InputField::InputField(const InputField& other)
    : Cloneable(other),
      KeyHandler(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      blinkRate_(other.blinkRate_),
      textPath_(other.textPath_),
      placeholderPath_(other.placeholderPath_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      resolved_(other.resolved_) {}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    textComponent_ = map.Resolve(textComponent_);
    placeholder_ = map.Resolve(placeholder_);
}

// Clearing resolved_ makes the next Resolve look the new path up; without that the early return
// would leave the reference empty.
void InputField::SetTextComponentPath(std::string path) {
    textPath_ = std::move(path);
    textComponent_ = nullptr;
    resolved_ = false;
}

void InputField::SetPlaceholderPath(std::string path) {
    placeholderPath_ = std::move(path);
    placeholder_ = nullptr;
    resolved_ = false;
}

// Const because TextComponent() needs it; the references and the flag are mutable for this reason.
// Each reference is looked up on its own, so one that is already found stays while the other is
// retried.
void InputField::Resolve() const {
    if (resolved_) {
        return;
    }
    // Looked up until found: a template's children may not exist yet.
    if (textComponent_.Get() == nullptr) {
        if (Object* object = ResolveObjectPath(GetObject(), textPath_)) {
            textComponent_ = object->GetComponent<Text>();
        }
    }
    if (placeholder_.Get() == nullptr && !placeholderPath_.empty()) {
        if (Object* object = ResolveObjectPath(GetObject(), placeholderPath_)) {
            placeholder_ = object->GetComponent<Graphic>();
        }
    }
    // An empty placeholder path means the field has none, so it must not keep the lookup running.
    resolved_ = textComponent_.Get() != nullptr &&
                (placeholderPath_.empty() || placeholder_.Get() != nullptr);
}

Text* InputField::TextComponent() const {
    Resolve();
    return textComponent_.Get();
}

// Rebuilds the text character by character, dropping what is refused. With IntegerNumber and a
// limit of 3, "-1a2-3" gives "-12": the letter and the second minus are skipped without using up
// room, and the 3 meets the full limit.
std::string InputField::Filter(std::string_view text, std::size_t keepBefore) const {
    // keepBefore: code points already in the field ahead of `text` (for the
    // limit and the position of a minus sign).
    std::string out;
    std::size_t count = keepBefore;
    std::size_t i = 0;
    while (i < text.size()) {
        // The minimum keeps a character cut off at the end of the text from reaching past it.
        const std::size_t len =
            std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view piece = text.substr(i, len);
        i += len;
        if (piece == "\n" || piece == "\r" || piece == "\t") {
            continue;  // one line only
        }
        if (contentType_ == InputContentType::IntegerNumber) {
            const char c = piece.size() == 1 ? piece[0] : '\0';
            const bool digit = c >= '0' && c <= '9';
            const bool minus = c == '-' && count == 0 && out.empty();
            if (!digit && !minus) {
                continue;
            }
        }
        if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) {
            break;
        }
        out += piece;
        ++count;
    }
    return out;
}

void InputField::SetText(std::string_view text) {
    std::string next = Filter(text, 0);
    const int caret = CodePointCount(next);
    Changed(std::move(next), caret);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    // Filter builds a separate string, so the setters below can pass text_ itself and have it read
    // fully before it is replaced.
    text_ = Filter(text, 0);
    caret_ = CodePointCount(text_);
    ShowState();
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means none. Text that is now too long is cut without
    // onValueChanged, and the caret moves to the end.
    characterLimit_ = std::max(0, limit);
    SetTextWithoutNotify(text_);
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    SetTextWithoutNotify(text_);
}

// Takes text that is already filtered. The caret is clamped to the new text and stored even when
// the text is unchanged; in that case no event runs.
void InputField::Changed(std::string next, int caret) {
    caret_ = std::clamp(caret, 0, CodePointCount(next));
    if (next == text_) {
        ShowState();
        return;
    }
    // Text, caret and display are all updated before the event, so a listener sees the new state.
    text_ = std::move(next);
    ShowState();
    onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    Scene* scene = GetObject().GetScene();
    // Activating a focused field again keeps its caret and does not count it twice with the scene;
    // only the blink restarts.
    if (!focused_) {
        focused_ = true;
        caret_ = CodePointCount(text_);
        if (scene != nullptr) {
            scene->TextFieldFocused();
        }
    }
    if (scene != nullptr) {
        blinkStart_ = scene->GetClock().Time();
    }
    ShowState();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the scene and the listeners are called, so a nested call returns at once. For
    // the same reason an edit ended by Enter does not run onEndEdit again on a later deselect or
    // disable.
    focused_ = false;
    if (Scene* scene = GetObject().GetScene()) {
        scene->TextFieldUnfocused();
    }
    ShowState();
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

// Works on a copy and calls Changed once, so a multi-character input gives a single
// onValueChanged. With "-5" and the caret at 1, typing "34" gives "-345" and caret 3; at caret 0
// both digits are refused.
void InputField::Insert(std::string_view typed) {
    // Each typed character goes in at the caret when the field accepts it
    // there: the limit has room, and for integers a digit does not go before
    // a minus sign and a minus sign only goes first, once.
    std::string next = text_;
    int caret = caret_;
    int count = CodePointCount(next);
    std::size_t i = 0;
    while (i < typed.size()) {
        const std::size_t len =
            std::min(CodePointLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        const std::string_view piece = typed.substr(i, len);
        i += len;
        if (piece == "\n" || piece == "\r" || piece == "\t") {
            continue;
        }
        if (characterLimit_ > 0 && count >= characterLimit_) {
            break;
        }
        if (contentType_ == InputContentType::IntegerNumber) {
            const char c = piece.size() == 1 ? piece[0] : '\0';
            const bool signFirst = next.starts_with('-');
            const bool digit = c >= '0' && c <= '9' && !(caret == 0 && signFirst);
            const bool minus = c == '-' && caret == 0 && !signFirst;
            if (!digit && !minus) {
                continue;
            }
        }
        // The caret counts code points while insert needs a byte offset, hence the conversion.
        next.insert(CodePointOffset(next, caret), piece);
        ++caret;
        ++count;
    }
    Changed(std::move(next), caret);
}

void InputField::OnTextInput(const KeyEvent& event) {
    if (!focused_) {
        return;
    }
    Insert(event.text);
    // Restarting the blink period keeps the caret visible while typing goes on.
    if (Scene* scene = GetObject().GetScene()) {
        blinkStart_ = scene->GetClock().Time();
    }
}

void InputField::OnKeyDown(const KeyEvent& event) {
    if (!focused_) {
        return;
    }
    const int length = CodePointCount(text_);
    switch (event.key) {
        case KeyCode::Backspace:
            if (caret_ > 0) {
                std::string next = text_;
                const std::size_t from = CodePointOffset(next, caret_ - 1);
                // Erases the whole character, however many bytes it has: if the one before the
                // caret spans bytes 1 to 2, from is 1 and the length is 3 - 1 = 2.
                next.erase(from, CodePointOffset(next, caret_) - from);
                Changed(std::move(next), caret_ - 1);
            }
            break;
        case KeyCode::Delete:
            if (caret_ < length) {
                std::string next = text_;
                const std::size_t from = CodePointOffset(next, caret_);
                next.erase(from, CodePointOffset(next, caret_ + 1) - from);
                Changed(std::move(next), caret_);
            }
            break;
        case KeyCode::Left:
            caret_ = std::max(0, caret_ - 1);
            break;
        case KeyCode::Right:
            caret_ = std::min(length, caret_ + 1);
            break;
        case KeyCode::Home:
            caret_ = 0;
            break;
        case KeyCode::End:
            caret_ = length;
            break;
        case KeyCode::Enter:
            // Returns directly, since ending the edit has already refreshed the display.
            DeactivateInputField();
            return;
        case KeyCode::Escape:
        case KeyCode::Back:
        case KeyCode::Up:
        case KeyCode::Down:
        case KeyCode::F1:
        case KeyCode::Question:
        case KeyCode::H:
        case KeyCode::N:
        case KeyCode::Z:
            // These keys change neither text nor blink; letters enter the text only through
            // OnTextInput. A key code without a case here would fall through to the blink restart
            // below.
            return;
    }
    if (Scene* scene = GetObject().GetScene()) {
        blinkStart_ = scene->GetClock().Time();
    }
    ShowState();
}

void InputField::Start() {
    ShowState();
}

void InputField::Update() {
    Selectable::Update();
    ShowState();
}

// Brings the Text and the placeholder in line with the current state. It can run at any time,
// because a component that has not been found is skipped.
void InputField::ShowState() {
    Resolve();
    if (Text* text = textComponent_.Get()) {
        text->SetRichText(false);
        if (text->GetText() != text_) {
            text->SetText(text_);
        }
        int caret = -1;
        if (focused_) {
            const Scene* scene = GetObject().GetScene();
            // Negative times count as 0. With the default rate of 0.85 the caret shows for the
            // first 0.425 seconds: at 0.5 it is hidden, at 1.0 the phase is 0.15 and it shows
            // again. The rate must stay above zero for fmod, which SetCaretBlinkRate ensures by
            // ignoring other values.
            const double since = scene != nullptr ? scene->GetClock().Time() - blinkStart_ : 0.0;
            // On for the first half of each blink period.
            const double phase = std::fmod(std::max(0.0, since), static_cast<double>(blinkRate_));
            if (phase < blinkRate_ * 0.5) {
                caret = caret_;
            }
        }
        // Stays -1 when the field is unfocused or in the dark half of the blink.
        text->SetCaret(caret);
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(text_.empty());
    }
}

}  // namespace qipan::platform
