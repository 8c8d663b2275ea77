#include "widgets/PageView_Horizontal.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/ObjectPath.h"
#include "platform/ui/ScrollRect.h"

namespace qipan {

PageView_Horizontal::PageView_Horizontal(const PageView_Horizontal& other)
    : Cloneable(other),
      smooting(other.smooting),
      sensitivity(other.sensitivity),
      contentPath_(other.contentPath_) {}

void PageView_Horizontal::RemapReferences(const platform::CloneMap& map) {
    content_ = map.Resolve(content_);
    scroll_ = map.Resolve(scroll_);
}

platform::ScrollRect* PageView_Horizontal::Scroll() const {
    if (scroll_.Get() == nullptr) {
        scroll_ = platform::WeakRef<platform::ScrollRect>(
            GetObject().GetComponent<platform::ScrollRect>());
    }
    return scroll_.Get();
}

void PageView_Horizontal::Awake() {
    platform::ScrollRect* scroll = Scroll();
    if (scroll == nullptr || hooked_.Get() == scroll) {
        return;
    }
    scroll->OnBeginDrag().AddListener(
        platform::BasicCallback<>(this, &PageView_Horizontal::OnBeginDrag));
    scroll->OnEndDrag().AddListener(
        platform::BasicCallback<>(this, &PageView_Horizontal::OnEndDrag));
    hooked_ = platform::WeakRef<platform::ScrollRect>(scroll);
}

void PageView_Horizontal::OnDestroy() {
    if (platform::ScrollRect* scroll = hooked_.Get()) {
        scroll->OnBeginDrag().RemoveListener(
            platform::BasicCallback<>(this, &PageView_Horizontal::OnBeginDrag));
        scroll->OnEndDrag().RemoveListener(
            platform::BasicCallback<>(this, &PageView_Horizontal::OnEndDrag));
    }
    hooked_ = {};
    OnPageChanged = nullptr;
    OnMoveEnd = nullptr;
}

void PageView_Horizontal::InitStart(platform::RectTransform* content, bool reInit) {
    if (measured_ && !reInit) {
        return;
    }
    platform::ScrollRect* scroll = Scroll();
    if (content == nullptr && !contentPath_.empty()) {
        if (platform::Object* o = platform::ResolveObjectPath(GetObject(), contentPath_)) {
            content = o->GetRectTransform();
        }
    }
    if (content == nullptr && scroll != nullptr) {
        content = scroll->Content();
    }
    const platform::RectTransform* own = GetObject().GetRectTransform();
    if (content == nullptr || own == nullptr) {
        return;
    }
    measured_ = true;
    content_ = platform::WeakRef<platform::RectTransform>(content);
    const float width = own->Size().x;
    const float height = own->Size().y;
    const std::size_t pages = content->GetObject().ChildCount();
    content->SetSize({static_cast<float>(pages) * width, height});
    const float range = content->Size().x - width;
    for (std::size_t i = 0; i < pages; ++i) {
        // One page has no range to scroll through: it stands at 0.
        posList.push_back(range > 0.0F ? static_cast<float>(i) * width / range : 0.0F);
    }
}

void PageView_Horizontal::SetCurrent(std::int32_t index) {
    if (index == currentPageIndex) {
        return;
    }
    currentPageIndex = index;
    if (OnPageChanged) {
        OnPageChanged(index);
    }
}

void PageView_Horizontal::StartMove() {
    stopMove = false;
    if (platform::ScrollRect* scroll = Scroll()) {
        scroll->StopMovement();
    }
}

void PageView_Horizontal::SetPageTo(std::int32_t index, bool nodelay) {
    if (index < 0 || index > GetMaxIdx()) {
        return;
    }
    SetCurrent(index);
    targetPos = posList[static_cast<std::size_t>(index)];
    startTime = nodelay ? 1.0F : 0.0F;
    StartMove();
}

void PageView_Horizontal::OnBeginDrag() {
    isDrag = true;
    const platform::ScrollRect* scroll = Scroll();
    startDragPos = scroll != nullptr ? scroll->HorizontalNormalizedPosition() : 0.0F;
    startIdx = currentPageIndex;
}

void PageView_Horizontal::OnEndDrag() {
    isDrag = false;
    const platform::ScrollRect* scroll = Scroll();
    if (scroll == nullptr || posList.empty()) {
        return;
    }
    const float position = scroll->HorizontalNormalizedPosition();
    const float p = std::clamp(position + (position - startDragPos) * sensitivity, 0.0F, 1.0F);
    std::int32_t nearest = 0;
    for (std::size_t i = 1; i < posList.size(); ++i) {
        if (std::fabs(posList[i] - p) < std::fabs(posList[static_cast<std::size_t>(nearest)] - p)) {
            nearest = static_cast<std::int32_t>(i);
        }
    }
    nearest = std::clamp(nearest, startIdx - 1, startIdx + 1);
    nearest = std::clamp(nearest, 0, GetMaxIdx());
    SetCurrent(nearest);
    targetPos = posList[static_cast<std::size_t>(nearest)];
    startTime = 0.0F;
    StartMove();
}

void PageView_Horizontal::Update() {
    if (isDrag || stopMove) {
        return;
    }
    platform::ScrollRect* scroll = Scroll();
    const platform::Scene* scene = GetObject().GetScene();
    if (scroll == nullptr || scene == nullptr) {
        return;
    }
    startTime += scene->GetClock().DeltaTime();
    const float t = startTime * smooting;
    const float current = scroll->HorizontalNormalizedPosition();
    const float k = std::clamp(t, 0.0F, 1.0F);
    scroll->SetHorizontalNormalizedPosition(current + (targetPos - current) * k);
    if (t >= 1.0F) {
        stopMove = true;
        if (OnMoveEnd) {
            OnMoveEnd(currentPageIndex);
        }
    }
}

}  // namespace qipan
