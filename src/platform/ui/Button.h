// Button: a Selectable that reports a click when a press is released over
// it while it is interactable. Click() does the same from code (the back
// key, automation).
// Ownership: a component of its object; listeners are callbacks with
// identity (UiEvent).
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace qipan::platform {

class Button : public Cloneable<Button, Selectable> {
public:
    Button() = default;
    Button(const Button&) = default;

    UiEvent<>& OnClick() { return onClick_; }

    // Runs the click listeners when the button is usable (active, enabled,
    // interactable); returns whether it did.
    bool Click();

    void OnPointerClick(const PointerEvent& event) override;

private:
    UiEvent<> onClick_;
};

}  // namespace qipan::platform
