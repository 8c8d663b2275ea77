// BackKeyButton: marks the Button on its object as the close control of
// whatever shows it. The escape and back keys click the topmost one (the
// last in draw order) that is active and interactable; see BackKeyDispatcher.
// Ownership: a component of its object (the button's).
#pragma once

#include "platform/core/Component.h"

namespace qipan::platform {

class BackKeyButton : public Cloneable<BackKeyButton> {
public:
    BackKeyButton() = default;
    BackKeyButton(const BackKeyButton&) = default;
};

}  // namespace qipan::platform
