/*
 * Maps a value and a size to the handle's anchors, and a pointer position back to a value.
 * SetValue, SetValueWithoutNotify and SetSize clamp their input and pass through Place, which
 * writes the anchors; only SetValue runs listeners. A press records in grab_ where the handle was
 * caught, and the drags that follow use that offset in ValueAt.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/ObjectPath.h"

namespace qipan::platform {

// Listeners and grab_ are not copied. The copied handle_ still points at the source's handle until
// RemapReferences runs.
Scrollbar::Scrollbar(const Scrollbar& other)
    : Cloneable(other),
      value_(other.value_),
      size_(other.size_),
      direction_(other.direction_),
      handlePath_(other.handlePath_),
      handle_(other.handle_),
      resolved_(other.resolved_) {}

void Scrollbar::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    handle_ = map.Resolve(handle_);
}

void Scrollbar::SetHandlePath(std::string path) {
    handlePath_ = std::move(path);
    handle_ = nullptr;
    resolved_ = false;
}

RectTransform* Scrollbar::Handle() const {
    // Looked up until found: a template's children may not exist yet.
    if (!resolved_) {
        if (Object* object = ResolveObjectPath(GetObject(), handlePath_)) {
            handle_ = object->GetRectTransform();
            resolved_ = handle_.Get() != nullptr;
        }
    }
    return handle_.Get();
}

bool Scrollbar::Vertical() const {
    return direction_ == ScrollbarDirection::BottomToTop ||
           direction_ == ScrollbarDirection::TopToBottom;
}

bool Scrollbar::Reversed() const {
    return direction_ == ScrollbarDirection::TopToBottom ||
           direction_ == ScrollbarDirection::RightToLeft;
}

void Scrollbar::SetValue(float value) {
    value = std::clamp(value, 0.0F, 1.0F);
    // Compared after clamping, so dragging on past an end runs no further events, and a listener
    // that sets the same value again stops here.
    if (value == value_) {
        return;
    }
    value_ = value;
    Place();
    onValueChanged_.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0F, 1.0F);
    Place();
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0F, 1.0F);
    Place();
}

void Scrollbar::Start() {
    Place();
}

void Scrollbar::Place() {
    RectTransform* handle = Handle();
    if (handle == nullptr) {
        return;
    }
    // The handle's near edge travels over 1 - size_. Value 0.25 with size 0.2 gives 0.2, so the
    // anchors are 0.2..0.4; reversed, the edge becomes 0.6 and the anchors 0.6..0.8.
    float from = value_ * (1.0F - size_);
    if (Reversed()) {
        from = 1.0F - from - size_;
    }
    Vector2 min = handle->AnchorMin();
    Vector2 max = handle->AnchorMax();
    if (Vertical()) {
        min.y = from;
        max.y = from + size_;
    } else {
        min.x = from;
        max.x = from + size_;
    }
    handle->SetAnchors(min, max);
}

float Scrollbar::ValueAt(float x, float y) const {
    const RectTransform* handle = Handle();
    const Object* area = handle != nullptr ? handle->GetObject().Parent() : nullptr;
    const RectTransform* areaRect = area != nullptr ? area->GetRectTransform() : nullptr;
    if (handle == nullptr || areaRect == nullptr) {
        return value_;
    }
    const Rect bar = areaRect->WorldRect();
    const Rect knob = handle->WorldRect();
    const float length = Vertical() ? bar.height : bar.width;
    const float knobLength = Vertical() ? knob.height : knob.width;
    const float travel = length - knobLength;
    // A handle as long as its bar has nowhere to go; keeping the value also avoids dividing by
    // zero.
    if (travel <= 0.0F) {
        return value_;
    }
    // For a bar starting at y 100 with length 200 and a knob of 40, travel is 160. A pointer at y
    // 200 with grab_ 0 gives 80 along, so t is 0.5.
    const float along = (Vertical() ? y - bar.y : x - bar.x) - grab_ - knobLength * 0.5F;
    const float t = std::clamp(along / travel, 0.0F, 1.0F);
    return Reversed() ? 1.0F - t : t;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) {
        return;
    }
    // An offset left from an earlier press would shift the jump below; zero centres the handle on
    // the pointer, as far as the ends allow.
    grab_ = 0.0F;
    if (RectTransform* handle = Handle()) {
        const Rect knob = handle->WorldRect();
        if (knob.Contains({event.x, event.y})) {
            // Keep the point of the handle that was pressed under the finger.
            grab_ = Vertical() ? event.y - knob.Center().y : event.x - knob.Center().x;
            return;
        }
    }
    SetValue(ValueAt(event.x, event.y));
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    SetValue(ValueAt(event.x, event.y));
}

}  // namespace qipan::platform
