// UIInputFocus: the focus look of an input field: the Image of the child
// "Focus" (a ring around the box) shows exactly while the InputField on the
// same object is being edited, so a player sees which box takes the typing.
// Ownership: a component of the field's object; both are looked up by it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace qipan::platform {
class Image;
class InputField;
}  // namespace qipan::platform

namespace qipan {

class UIInputFocus : public platform::Cloneable<UIInputFocus> {
public:
    UIInputFocus() = default;
    UIInputFocus(const UIInputFocus& other) : platform::Cloneable<UIInputFocus>(other) {}

protected:
    void Start() override;
    void Update() override;

private:
    // Found once when the component starts (a copy finds its own).
    platform::WeakRef<platform::InputField> field_;
    platform::WeakRef<platform::Image> ring_;
};

}  // namespace qipan
