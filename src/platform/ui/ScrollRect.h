// ScrollRect: a scroll view. The content rectangle moves inside the
// viewport (the object's own rectangle unless `viewport` names another),
// horizontally and/or vertically: dragged with the finger, thrown on with
// inertia that decays by decelerationRate per second, pulled back by an
// elastic spring (or held, Clamped) when dragged past an end, and moved by
// the wheel. The normalised position is 0..1 per axis (0 = left / bottom,
// 1 = right / top). A vertical Scrollbar, when set, follows the position
// and size of the view and scrolls it when dragged.
// Listeners: onValueChanged (the normalised position) after every move,
// onBeginDrag and onEndDrag around each drag.
// Content and viewport are paths from the object ("Viewport/Content") or
// set directly; the content is a descendant of the viewport, neither
// rotated.
// Ownership: a component of its object; the others are weak references.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/events/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace qipan::platform {

class RectTransform;
class Scrollbar;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Cloneable<ScrollRect>, public PointerHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    ScrollMovement MovementType() const { return movement_; }
    void SetMovementType(ScrollMovement type) { movement_ = type; }
    // Seconds the spring takes, roughly, to pull an overdrawn end back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // Share of the speed kept after one second of coasting.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = rate; }
    // Canvas units per wheel step.
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float units) { sensitivity_ = units; }

    RectTransform* Content() const;
    RectTransform* Viewport() const;
    Scrollbar* VerticalScrollbar() const;
    void SetContent(RectTransform* content);
    void SetViewport(RectTransform* viewport);
    void SetVerticalScrollbar(Scrollbar* scrollbar);
    void SetContentPath(std::string path);
    void SetViewportPath(std::string path);
    void SetVerticalScrollbarPath(std::string path);

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    // Content units per second of the current coast.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    UiEvent<Vector2>& OnValueChanged() { return onValueChanged_; }
    UiEvent<>& OnBeginDrag() { return onBeginDrag_; }
    UiEvent<>& OnEndDrag() { return onEndDrag_; }

    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return {max.x - min.x, max.y - min.y}; }
    };
    void Resolve() const;
    // World rectangles of the view and the content (the content's grown to
    // the view's size when smaller, by its pivot).
    bool GetBounds(Bounds& view, Bounds& content) const;
    // World units per content-parent unit.
    float WorldScale() const;
    // How far the content must move (content-parent units) to sit inside
    // the view after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void UpdateScrollbar();
    void OnScrollbarValue(float value);
    void Moved();

    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    float elasticity_ = 0.1F;
    bool inertia_ = true;
    float deceleration_ = 0.135F;
    float sensitivity_ = 60.0F;

    std::string contentPath_ = "Viewport/Content";
    std::string viewportPath_ = "Viewport";
    std::string scrollbarPath_;
    mutable WeakRef<RectTransform> content_;
    mutable WeakRef<RectTransform> viewport_;
    mutable WeakRef<Scrollbar> scrollbar_;
    mutable bool resolved_ = false;
    mutable bool scrollbarHooked_ = false;

    bool pressed_ = false;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 previous_;
    bool havePrevious_ = false;
    Vector2 lastReported_{-1.0F, -1.0F};
    bool updatingScrollbar_ = false;

    UiEvent<Vector2> onValueChanged_;
    UiEvent<> onBeginDrag_;
    UiEvent<> onEndDrag_;
};

}  // namespace qipan::platform
