// WeakControls: showing, hiding and labelling controls held by WeakRef (or
// by pointer); a control that is gone, or none, is left alone.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Text.h"

namespace qipan::platform {

inline void Show(const WeakRef<Object>& object, bool visible) {
    if (Object* o = object.Get()) {
        o->SetActive(visible);
    }
}

inline void Show(Component* component, bool visible) {
    if (component != nullptr) {
        component->GetObject().SetActive(visible);
    }
}

// A control held by WeakRef: its object is shown or hidden.
template <class T>
requires std::is_base_of_v<Component, T>
void Show(const WeakRef<T>& control, bool visible) {
    Show(static_cast<Component*>(control.Get()), visible);
}

inline void SetText(const WeakRef<Text>& text, std::string value) {
    if (Text* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

}  // namespace qipan::platform
