// BackKeyDispatcher: a key handler (one in the scene, on the interface
// root) that turns a release of the escape or back key into a click on the
// current close control: among the active BackKeyButtons whose Button is
// interactable, the one drawn last (the screen on top). Nothing happens when
// there is none. The key router delivers the keys; the screen code decides
// which buttons carry the mark.
// Ownership: a component of its object.
#pragma once

#include "platform/core/Component.h"
#include "platform/events/KeyHandler.h"

namespace qipan::platform {

class Button;
class Scene;

class BackKeyDispatcher : public Cloneable<BackKeyDispatcher>, public KeyHandler {
public:
    BackKeyDispatcher() = default;
    BackKeyDispatcher(const BackKeyDispatcher&) = default;

    void OnKeyUp(const KeyEvent& event) override;

    // The button a back key would click now, or null.
    static Button* CurrentCloseButton(const Scene& scene);
};

}  // namespace qipan::platform
