// Turns SDL events into what the frame needs: pointer events in canvas
// coordinates, the escape and back keys, suspend / resume, quit.
#pragma once

#include <optional>

#include "platform/events/KeyEvent.h"
#include "platform/events/PointerEvent.h"
#include "platform/sdl/WindowPointerMap.h"

union SDL_Event;

namespace qipan::platform {

// Resized also stands for "exposed": the window must be drawn again.
enum class AppSignal { None, Quit, Suspend, Resume, Resized, ToggleFullScreen };

struct TranslatedEvent {
    AppSignal signal = AppSignal::None;
    std::optional<PointerEvent> pointer;
    std::optional<KeyEvent> key;
};

// Mouse events that SDL synthesises from touches are skipped (the touch
// events themselves are reported), as are buttons other than the left one.
// Escape and the AC Back key become key events, as do the editing keys
// (backspace, delete, arrows, home, end, enter; their repeats too); typed
// text becomes a Text key event and the wheel a Scroll pointer event at the
// mouse. F1, "?", H, N and Z (with the control key noted) become key events
// for the shortcuts. F11 (pressed, not its repeats) asks for full screen or back.
// Other keys and repeats of escape and back are skipped.
TranslatedEvent TranslateEvent(const SDL_Event& event, const WindowPointerMap& map);

}  // namespace qipan::platform
