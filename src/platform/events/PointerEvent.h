// A pointer (mouse button or touch finger) event in canvas coordinates.
// The back end that owns the input device fills it; the headless driver
// makes the same events for taps, so both reach the scene the same way.
#pragma once

#include <cstdint>

namespace qipan::platform {

enum class PointerPhase {
    Press,    // button or finger went down
    Move,     // moved (pressed or not)
    Release,  // button or finger went up
    Scroll,   // the mouse wheel turned over the point (scrollX, scrollY)
};

// The mouse reports as pointer MousePointerId; touch fingers use their own
// ids, which never take this value.
inline constexpr std::int64_t MousePointerId = -1;

struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    std::int64_t pointerId = MousePointerId;
    // Canvas coordinates: design units of the 720 x 1280 reference canvas,
    // origin at the lower-left corner, y grows up. Points in the letterbox
    // bars lie outside 0..720 / 0..1280.
    float x = 0.0F;
    float y = 0.0F;
    // True while the button or finger is down (for Move events).
    bool pressed = false;
    // Wheel steps for Scroll events: positive y away from the user (the
    // content moves down), positive x to the right.
    float scrollX = 0.0F;
    float scrollY = 0.0F;
};

}  // namespace qipan::platform
