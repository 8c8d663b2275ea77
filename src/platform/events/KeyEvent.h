// A key event of the few keys the application reacts to. The back end that
// owns the keyboard fills it; the headless driver makes the same events.
#pragma once

namespace qipan::platform {

enum class KeyCode {
    Escape,  // the keyboard's escape key
    Back,    // the platform's back key (phones, remotes)
};

enum class KeyPhase {
    Press,    // went down (auto-repeats are not reported)
    Release,  // went up
};

struct KeyEvent {
    KeyPhase phase = KeyPhase::Release;
    KeyCode key = KeyCode::Escape;
    constexpr bool operator==(const KeyEvent&) const = default;
};

// True for a release of the escape or the back key.
constexpr bool IsBackRelease(const KeyEvent& event) {
    return event.phase == KeyPhase::Release &&
           (event.key == KeyCode::Escape || event.key == KeyCode::Back);
}

}  // namespace qipan::platform
