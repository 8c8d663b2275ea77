// Scrollbar: a bar with a handle that stands for the visible part of a
// scroll view. value 0..1 places the handle along the bar (0 at the bottom
// for BottomToTop), size 0..1 is the handle's share of the bar. Dragging the
// handle, or pressing the bar (the handle jumps under the finger first),
// changes the value and runs onValueChanged. The handle is found at
// `handleRect` ("Sliding Area/Handle" unless set); its anchors are set
// inside its parent's rectangle.
// Ownership: a component of its object; the handle is a weak reference.
#pragma once

#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace qipan::platform {

class RectTransform;

enum class ScrollbarDirection { BottomToTop, TopToBottom, LeftToRight, RightToLeft };

class Scrollbar : public Cloneable<Scrollbar, Selectable> {
public:
    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float size);
    ScrollbarDirection Direction() const { return direction_; }
    void SetDirection(ScrollbarDirection d) { direction_ = d; }

    UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    void SetHandlePath(std::string path);
    RectTransform* Handle() const;

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Start() override;

private:
    void Place();
    bool Vertical() const;
    bool Reversed() const;
    // The value that puts the handle's grabbed point under the pointer.
    float ValueAt(float x, float y) const;

    float value_ = 0.0F;
    float size_ = 0.2F;
    ScrollbarDirection direction_ = ScrollbarDirection::BottomToTop;
    std::string handlePath_ = "Sliding Area/Handle";
    mutable WeakRef<RectTransform> handle_;
    mutable bool resolved_ = false;
    float grab_ = 0.0F;  // pointer offset from the handle's centre, world units
    UiEvent<float> onValueChanged_;
};

}  // namespace qipan::platform
