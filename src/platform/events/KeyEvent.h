// A key event of the few keys the application reacts to, or typed text.
// The back end that owns the keyboard fills it; the headless driver makes
// the same events.
#pragma once

#include <string>
#include <utility>

namespace qipan::platform {

enum class KeyCode {
    Escape,  // the keyboard's escape key
    Back,    // the platform's back key (phones, remotes)
    // Editing keys of text fields.
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Enter,
    // Stepping through a list (drop-downs).
    Up,
    Down,
    // Desktop shortcuts: the help key, "?", and the letters the shortcuts
    // use (with or without the control key, see KeyEvent::control).
    F1,
    Question,
    H,
    N,
    Z,
};

enum class KeyPhase {
    Press,    // went down (auto-repeats only for the editing keys)
    Release,  // went up
    Text,     // text was typed: `text` holds it (UTF-8); `key` means nothing
};

struct KeyEvent {
    KeyEvent() = default;
    KeyEvent(KeyPhase phase, KeyCode key, std::string text = {}, bool control = false)
        : phase(phase), key(key), text(std::move(text)), control(control) {}

    KeyPhase phase = KeyPhase::Release;
    KeyCode key = KeyCode::Escape;
    std::string text;
    bool control = false;  // a control key was held
    bool operator==(const KeyEvent&) const = default;
};

// True for the editing and stepping keys, the ones that repeat while held.
constexpr bool IsEditingKey(KeyCode key) {
    switch (key) {
        case KeyCode::Backspace:
        case KeyCode::Delete:
        case KeyCode::Left:
        case KeyCode::Right:
        case KeyCode::Home:
        case KeyCode::End:
        case KeyCode::Enter:
        case KeyCode::Up:
        case KeyCode::Down:
            return true;
        default:
            return false;
    }
}

// True for a release of the escape or the back key.
constexpr bool IsBackRelease(const KeyEvent& event) {
    return event.phase == KeyPhase::Release &&
           (event.key == KeyCode::Escape || event.key == KeyCode::Back);
}

}  // namespace qipan::platform
