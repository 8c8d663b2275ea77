// Routes key events to the scene: every active and enabled component that
// is a KeyHandler gets each event, in tree order (depth-first, roots in
// order, components in the order they were added). Main thread only.
#pragma once

#include <vector>

#include "platform/core/Scene.h"
#include "platform/events/KeyHandler.h"
#include "platform/input/KeyInput.h"

namespace qipan::platform {

class KeyRouter {
public:
    // Listens on `input` until destroyed; both must outlive the router.
    KeyRouter(Scene& scene, KeyInput& input);
    ~KeyRouter();
    KeyRouter(const KeyRouter&) = delete;
    KeyRouter& operator=(const KeyRouter&) = delete;

    void Route(const KeyEvent& event);

private:
    Scene& scene_;
    KeyInput& input_;
    KeyListenerHandle listener_ = 0;
};

}  // namespace qipan::platform
