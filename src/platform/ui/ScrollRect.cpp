/*
 * Scrolls by changing the content's anchored position, from drags, the wheel, the scrollbar and
 * the per-frame glide or spring. GetBounds measures view and content in world units,
 * CalculateOffset turns a wanted move into the correction that keeps the view covered, and
 * WorldScale converts between world units and those of the anchored position. A press records the
 * start that OnDrag measures from; Update turns the drag into a throw speed, carries it on after
 * release, and ends in Moved, which refreshes the scrollbar and reports the position. References
 * are resolved lazily, so nearly every method goes through Content() first.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/ObjectPath.h"
#include "platform/ui/Scrollbar.h"

namespace qipan::platform {
namespace {

// A damped spring towards `target` that settles in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the time is zero.
    smoothTime = std::max(0.0001F, smoothTime);
    const float omega = 2.0F / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step reached or crossed the target from the side it started on; it then stops
    // there and does not swing back.
    if ((target - current > 0.0F) == (result > target)) {
        result = target;
        velocity = 0.0F;
    }
    return result;
}

// Resistance of an end dragged past: the further, the harder.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0F) {
        return 0.0F;
    }
    // The factor stays below 1, so the result never reaches the view size however far the pointer
    // goes.
    const float k = 1.0F - 1.0F / (std::fabs(overStretching) * 0.55F / viewSize + 1.0F);
    return k * viewSize * (overStretching < 0.0F ? -1.0F : 1.0F);
}

float Component2(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetComponent(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

// Press, drag and speed state are not carried over. Neither is scrollbarHooked_, because the copy
// has not yet added its own listener to a bar.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable(other),
      PointerHandler(other),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movement_(other.movement_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      deceleration_(other.deceleration_),
      sensitivity_(other.sensitivity_),
      contentPath_(other.contentPath_),
      viewportPath_(other.viewportPath_),
      scrollbarPath_(other.scrollbarPath_),
      content_(other.content_),
      viewport_(other.viewport_),
      scrollbar_(other.scrollbar_),
      resolved_(other.resolved_) {}

// Has to come before the first Resolve on a copy: until then the references are the source's, and
// Resolve would hook the copy to the source's scrollbar.
void ScrollRect::RemapReferences(const CloneMap& map) {
    content_ = map.Resolve(content_);
    viewport_ = map.Resolve(viewport_);
    scrollbar_ = map.Resolve(scrollbar_);
}

void ScrollRect::Resolve() const {
    // Looked up until found: a template's children may not exist yet.
    if (!resolved_) {
        const Object& self = GetObject();
        if (content_.Get() == nullptr) {
            Object* object = ResolveObjectPath(self, contentPath_);
            // An empty path resolves to this object itself, which cannot be its own content, so it
            // falls back to "Content" just as a failed path does.
            if (object == nullptr || object == &self) {
                object = self.Find("Content");
            }
            content_ = object != nullptr ? object->GetRectTransform() : nullptr;
        }
        // Waits for the content because the fallback to this object's own rectangle sticks: once
        // viewport_ is set it is not looked up again.
        if (content_.Get() != nullptr && viewport_.Get() == nullptr) {
            Object* object =
                viewportPath_.empty() ? nullptr : ResolveObjectPath(self, viewportPath_);
            viewport_ = object != nullptr ? object->GetRectTransform() : self.GetRectTransform();
        }
        if (scrollbar_.Get() == nullptr && !scrollbarPath_.empty()) {
            if (Object* object = ResolveObjectPath(self, scrollbarPath_)) {
                scrollbar_ = object->GetComponent<Scrollbar>();
            }
        }
        // The viewport is not tested, since it has a fallback. A named scrollbar that is not there
        // yet keeps the lookup going on later calls.
        resolved_ =
            content_.Get() != nullptr && (scrollbarPath_.empty() || scrollbar_.Get() != nullptr);
    }
    // Outside the block above because a bar can also arrive when resolved_ is already true,
    // through SetVerticalScrollbar or in a copy.
    if (!scrollbarHooked_) {
        if (Scrollbar* bar = scrollbar_.Get()) {
            scrollbarHooked_ = true;
            bar->OnValueChanged().AddListener(
                BasicCallback<float>(const_cast<ScrollRect*>(this), &ScrollRect::OnScrollbarValue));
        }
    }
}

RectTransform* ScrollRect::Content() const {
    Resolve();
    return content_.Get();
}

RectTransform* ScrollRect::Viewport() const {
    Resolve();
    return viewport_.Get();
}

Scrollbar* ScrollRect::VerticalScrollbar() const {
    Resolve();
    return scrollbar_.Get();
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    // Without this the replaced bar would go on moving the content.
    if (Scrollbar* old = scrollbar_.Get(); old != nullptr && scrollbarHooked_) {
        old->OnValueChanged().RemoveListener(
            BasicCallback<float>(this, &ScrollRect::OnScrollbarValue));
    }
    scrollbar_ = scrollbar;
    scrollbarHooked_ = false;
    Resolve();
    UpdateScrollbar();
}

void ScrollRect::SetContentPath(std::string path) {
    contentPath_ = std::move(path);
    content_ = nullptr;
    resolved_ = false;
}

void ScrollRect::SetViewportPath(std::string path) {
    viewportPath_ = std::move(path);
    viewport_ = nullptr;
    resolved_ = false;
}

void ScrollRect::SetVerticalScrollbarPath(std::string path) {
    scrollbarPath_ = std::move(path);
    scrollbar_ = nullptr;
    scrollbarHooked_ = false;
    resolved_ = false;
}

float ScrollRect::WorldScale() const {
    const RectTransform* content = Content();
    if (content == nullptr) {
        return 1.0F;
    }
    const Object* parent = content->GetObject().Parent();
    const RectTransform* rect = parent != nullptr ? parent->GetRectTransform() : nullptr;
    if (rect == nullptr || rect->Size().x == 0.0F) {
        return 1.0F;
    }
    // A parent 200 wide that covers 400 world units gives 2, so a pointer move of 10 shifts the
    // anchored position by 5. The width alone sets the scale for both axes, and the fallback of 1
    // keeps callers from dividing by zero.
    const float scale = rect->WorldRect().width / rect->Size().x;
    return scale > 0.0F ? scale : 1.0F;
}

bool ScrollRect::GetBounds(Bounds& view, Bounds& content) const {
    const RectTransform* contentRect = Content();
    const RectTransform* viewRect = Viewport();
    if (contentRect == nullptr || viewRect == nullptr) {
        return false;
    }
    const Rect v = viewRect->WorldRect();
    const Rect c = contentRect->WorldRect();
    view = Bounds{v.Min(), v.Max()};
    content = Bounds{c.Min(), c.Max()};
    // Content smaller than the view: as if it were the view's size, grown
    // around its pivot, so it rests where its pivot says.
    const Vector2 pivot = contentRect->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 100, content of 60 and a pivot of 1, the excess of 40 all goes below min
        // and max stays put. Callers can then rely on content being at least as large as the view.
        const float excess = Component2(view.Size(), axis) - Component2(content.Size(), axis);
        if (excess > 0.0F) {
            const float p = Component2(pivot, axis);
            SetComponent(content.min, axis, Component2(content.min, axis) - excess * p);
            SetComponent(content.max, axis, Component2(content.max, axis) + excess * (1.0F - p));
        }
    }
    return true;
}

// Returns how far the content must still shift, after a move by delta, to cover the view again.
// Both delta and the result are in anchored position units; zero means the move is fine as it is.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == ScrollMovement::Unrestricted) {
        return offset;
    }
    Bounds view;
    Bounds content;
    if (!GetBounds(view, content)) {
        return offset;
    }
    const float scale = WorldScale();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal_) || (axis == 1 && !vertical_)) {
            continue;
        }
        const float d = Component2(delta, axis) * scale;
        const float min = Component2(content.min, axis) + d;
        const float max = Component2(content.max, axis) + d;
        const float viewMin = Component2(view.min, axis);
        const float viewMax = Component2(view.max, axis);
        float o = 0.0F;
        // With a view from 0 to 100, content moved to 20 to 170 leaves a gap of 20 at the low end,
        // so o is -20. Content is never smaller than the view here, so only one end can have a
        // gap.
        if (min > viewMin) {
            o = viewMin - min;
        } else if (max < viewMax) {
            o = viewMax - max;
        }
        SetComponent(offset, axis, o / scale);
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    const Vector2 now = content->AnchoredPosition();
    // An axis that does not scroll keeps its current position, whatever the caller worked out for
    // it.
    if (!horizontal_) {
        position.x = now.x;
    }
    if (!vertical_) {
        position.y = now.y;
    }
    if (position.x != now.x || position.y != now.y) {
        content->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnPointerDown(const PointerEvent& event) {
    RectTransform* content = Content();
    if (content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    pressed_ = true;
    // A press catches content that is still gliding.
    velocity_ = {};
    pointerStart_ = {event.x, event.y};
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    RectTransform* content = Content();
    if (!pressed_ || content == nullptr) {
        return;
    }
    if (!dragging_) {
        dragging_ = true;
        onBeginDrag_.Invoke();
    }
    const float scale = WorldScale();
    // Measured from the press and not from the last event, so nothing is lost at an edge: a
    // pointer that went too far must come back the same distance before clamped content moves
    // again.
    Vector2 position{contentStart_.x + (event.x - pointerStart_.x) / scale,
                     contentStart_.y + (event.y - pointerStart_.y) / scale};
    const Vector2 now = content->AnchoredPosition();
    const Vector2 offset = CalculateOffset({position.x - now.x, position.y - now.y});
    position.x += offset.x;
    position.y += offset.y;
    // The lines above put the content back at the edge; this lets part of the overshoot through
    // again. Dragged 100 past the edge of a view of 200, it ends up about 43 past.
    if (movement_ == ScrollMovement::Elastic) {
        Bounds view;
        Bounds bounds;
        if (GetBounds(view, bounds)) {
            if (offset.x != 0.0F) {
                position.x -= RubberDelta(offset.x, view.Size().x / scale);
            }
            if (offset.y != 0.0F) {
                position.y -= RubberDelta(offset.y, view.Size().y / scale);
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    // A press that never moved runs neither the begin nor the end event.
    if (dragging_) {
        dragging_ = false;
        onEndDrag_.Invoke();
    }
}

void ScrollRect::OnDisable() {
    // With pressed_ cleared, drag events still arriving are ignored until a new press.
    pressed_ = false;
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    RectTransform* content = Content();
    if (content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    Vector2 delta{event.scrollX, -event.scrollY};
    // A wheel on a view that scrolls only one way moves that way.
    if (vertical_ && !horizontal_) {
        // The stronger direction wins: a sideways scroll of 3 against 1 upright moves a vertical
        // view by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0F;
    } else if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0F;
    }
    velocity_ = {};
    Vector2 position = content->AnchoredPosition();
    position.x += delta.x * sensitivity_;
    position.y += delta.y * sensitivity_;
    // Elastic content stops at the edge here too; only a drag or a glide can stretch it.
    if (movement_ != ScrollMovement::Unrestricted) {
        const Vector2 now = content->AnchoredPosition();
        const Vector2 offset = CalculateOffset({position.x - now.x, position.y - now.y});
        position.x += offset.x;
        position.y += offset.y;
    }
    SetContentPosition(position);
}

void ScrollRect::Start() {
    Resolve();
    UpdateScrollbar();
}

void ScrollRect::Update() {
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    const float dt = GetObject().GetScene()->GetClock().DeltaTime();
    // A clock that stands still would make the speed below divide by zero.
    if (dt > 0.0F) {
        const Vector2 offset = CalculateOffset({});
        Vector2 position = content->AnchoredPosition();
        // During a drag the position belongs to OnDrag; spring and glide wait for the release.
        if (!dragging_ &&
            (offset.x != 0.0F || offset.y != 0.0F || velocity_.x != 0.0F || velocity_.y != 0.0F)) {
            for (int axis = 0; axis < 2; ++axis) {
                float v = Component2(velocity_, axis);
                float p = Component2(position, axis);
                const float o = Component2(offset, axis);
                // The spring works only on an axis that is past its edge, while the other may go
                // on gliding.
                if (movement_ == ScrollMovement::Elastic && o != 0.0F) {
                    p = SmoothDamp(p, p + o, v, elasticity_, dt);
                    if (std::fabs(v) < 1.0F) {
                        v = 0.0F;
                    }
                } else if (inertia_) {
                    // deceleration_ is the share of speed kept per second, so the glide does not
                    // depend on the frame rate: at 0.25, two frames of half a second keep 0.5
                    // each, the same as one full second.
                    v *= std::pow(deceleration_, dt);
                    // The decay alone would never reach zero, so slow motion is cut off here.
                    if (std::fabs(v) < 1.0F) {
                        v = 0.0F;
                    }
                    p += v * dt;
                } else {
                    v = 0.0F;
                }
                SetComponent(velocity_, axis, v);
                SetComponent(position, axis, p);
            }
            // A glide that ran over the edge is pulled back before it is written, so the overshoot
            // is not seen.
            if (movement_ == ScrollMovement::Clamped) {
                const Vector2 now = content->AnchoredPosition();
                const Vector2 back = CalculateOffset({position.x - now.x, position.y - now.y});
                position.x += back.x;
                position.y += back.y;
            }
            SetContentPosition(position);
        }
        const Vector2 now = content->AnchoredPosition();
        if (dragging_ && inertia_ && havePrevious_) {
            // The throw speed follows the recent drag, smoothed over frames.
            const Vector2 speed{(now.x - previous_.x) / dt, (now.y - previous_.y) / dt};
            // A frame of 0.02 s closes a fifth of the gap to the new speed. The cap keeps frames
            // longer than 0.1 s from overshooting it.
            const float k = std::min(1.0F, dt * 10.0F);
            velocity_ = {velocity_.x + (speed.x - velocity_.x) * k,
                         velocity_.y + (speed.y - velocity_.y) * k};
        }
        // Kept up to date outside drags as well, so the first frame of a drag does not measure
        // from an old position.
        previous_ = now;
        havePrevious_ = true;
    }
    // Runs even when no time has passed, so a position set while the clock stands still is
    // reported too.
    Moved();
}

void ScrollRect::Moved() {
    const Vector2 position = NormalizedPosition();
    // Done even when the position is unchanged, because the content's size may have changed and
    // with it the size of the handle.
    UpdateScrollbar();
    if (position.x != lastReported_.x || position.y != lastReported_.y) {
        const bool first = lastReported_.x < 0.0F;
        lastReported_ = position;
        if (!first) {
            onValueChanged_.Invoke(position);
        }
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    Bounds view;
    Bounds content;
    Vector2 out;
    if (!GetBounds(view, content)) {
        return out;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Component2(content.Size(), axis) - Component2(view.Size(), axis);
        const float gap = Component2(view.min, axis) - Component2(content.min, axis);
        float value;
        // Nothing is hidden, so there is nothing to divide by; the value is one end or the other.
        if (hidden <= 0.001F) {
            value = gap > 0.001F ? 1.0F : 0.0F;
        } else {
            // With a view from 0 to 100 and content from -150 to 150, 200 is hidden and the gap is
            // 150, giving 0.75. Content stretched past an edge gives values below 0 or above 1.
            value = gap / hidden;
        }
        SetComponent(out, axis, value);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    Bounds view;
    Bounds content;
    RectTransform* rect = Content();
    if (!GetBounds(view, content) || rect == nullptr) {
        return;
    }
    const float hidden = content.Size().x - view.Size().x;
    // The reverse of NormalizedPosition: 0.75 with 200 hidden puts the content's low edge 150
    // below the view's.
    const float wantedMin = view.min.x - value * hidden;
    Vector2 position = rect->AnchoredPosition();
    position.x += (wantedMin - content.min.x) / WorldScale();
    // Written directly and not through SetContentPosition, so it also works on an axis the user
    // cannot scroll. onValueChanged follows from the next Update.
    rect->SetAnchoredPosition(position);
    velocity_.x = 0.0F;
    UpdateScrollbar();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Bounds view;
    Bounds content;
    RectTransform* rect = Content();
    if (!GetBounds(view, content) || rect == nullptr) {
        return;
    }
    const float hidden = content.Size().y - view.Size().y;
    const float wantedMin = view.min.y - value * hidden;
    Vector2 position = rect->AnchoredPosition();
    position.y += (wantedMin - content.min.y) / WorldScale();
    rect->SetAnchoredPosition(position);
    // A leftover throw would carry the content away from the position just set.
    velocity_.y = 0.0F;
    UpdateScrollbar();
}

void ScrollRect::UpdateScrollbar() {
    Scrollbar* bar = VerticalScrollbar();
    if (bar == nullptr || updatingScrollbar_) {
        return;
    }
    Bounds view;
    Bounds content;
    if (!GetBounds(view, content)) {
        return;
    }
    const float contentH = content.Size().y;
    // A view of 100 over content of 400 gives a handle of a quarter of the bar.
    bar->SetSize(contentH > 0.0F ? std::clamp(view.Size().y / contentH, 0.0F, 1.0F) : 1.0F);
    // Without notify, or the bar's event would come back through OnScrollbarValue and move the
    // content.
    bar->SetValueWithoutNotify(NormalizedPosition().y);
}

void ScrollRect::OnScrollbarValue(float value) {
    // Keeps UpdateScrollbar from writing to the bar while the bar's own event is still running.
    updatingScrollbar_ = true;
    SetVerticalNormalizedPosition(value);
    updatingScrollbar_ = false;
}

}  // namespace qipan::platform
