// Implemented by components that react to keys. The KeyRouter hands every
// key event to each active and enabled handler in the scene.
#pragma once

#include "platform/events/KeyEvent.h"

namespace qipan::platform {

class KeyHandler {
public:
    virtual ~KeyHandler() = default;

    virtual void OnKeyDown(const KeyEvent& event) { (void)event; }
    virtual void OnKeyUp(const KeyEvent& event) { (void)event; }
    // Typed text (KeyPhase::Text).
    virtual void OnTextInput(const KeyEvent& event) { (void)event; }
};

}  // namespace qipan::platform
