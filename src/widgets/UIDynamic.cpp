#include "widgets/UIDynamic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/log/Logger.h"
#include "platform/ui/ObjectPath.h"
#include "platform/ui/ScrollRect.h"
#include "widgets/UIDynamicItem.h"

namespace qipan {

namespace {

std::int32_t IndexOf(const platform::Object& item) {
    const UIDynamicItem* marker = item.GetComponent<UIDynamicItem>();
    return marker != nullptr ? marker->Index() : -1;
}

void SetIndex(platform::Object& item, std::int32_t index) {
    UIDynamicItem* marker = item.GetComponent<UIDynamicItem>();
    if (marker == nullptr) {
        marker = item.AddComponent<UIDynamicItem>();
    }
    marker->Index(index);
}

std::string FiveDigits(std::int32_t index) {
    char name[16];
    std::snprintf(name, sizeof name, "%05d", index);
    return name;
}

void SetLayerDeep(platform::Object& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayerDeep(*object.Child(i), layer);
    }
}

}  // namespace

UIDynamic::UIDynamic(const UIDynamic& other)
    : Cloneable(other),
      arrangement(other.arrangement),
      maxPerLine(other.maxPerLine),
      cellWidth(other.cellWidth),
      cellHeight(other.cellHeight),
      widthSpace(other.widthSpace),
      hegithSpace(other.hegithSpace),
      viewCount(other.viewCount),
      scrollPath_(other.scrollPath_),
      contentPath_(other.contentPath_),
      prefabPath_(other.prefabPath_),
      scrollRect_(other.scrollRect_),
      content_(other.content_),
      prefab_(other.prefab_) {}

UIDynamic::~UIDynamic() = default;

void UIDynamic::RemapReferences(const platform::CloneMap& map) {
    scrollRect_ = map.Resolve(scrollRect_);
    content_ = map.Resolve(content_);
    prefab_ = map.Resolve(prefab_);
}

void UIDynamic::SetScrollRect(platform::ScrollRect* scroll) {
    scrollRect_ = platform::WeakRef<platform::ScrollRect>(scroll);
    Subscribe();
}

void UIDynamic::SetContent(platform::RectTransform* content) {
    content_ = platform::WeakRef<platform::RectTransform>(content);
}

void UIDynamic::SetItemPrefab(platform::Object* prefab) {
    prefab_ = platform::WeakRef<platform::Object>(prefab);
}

void UIDynamic::Resolve() const {
    const platform::Object& self = GetObject();
    if (scrollRect_.Get() == nullptr) {
        if (!scrollPath_.empty()) {
            if (platform::Object* o = platform::ResolveObjectPath(self, scrollPath_)) {
                scrollRect_ = platform::WeakRef<platform::ScrollRect>(
                    o->GetComponent<platform::ScrollRect>());
            }
        } else {
            scrollRect_ = platform::WeakRef<platform::ScrollRect>(
                self.GetComponentInParent<platform::ScrollRect>());
        }
    }
    if (content_.Get() == nullptr) {
        platform::Object* o =
            contentPath_.empty() ? nullptr : platform::ResolveObjectPath(self, contentPath_);
        content_ = platform::WeakRef<platform::RectTransform>(
            o != nullptr ? o->GetRectTransform() : self.GetRectTransform());
    }
    if (prefab_.Get() == nullptr && !prefabPath_.empty()) {
        prefab_ =
            platform::WeakRef<platform::Object>(platform::ResolveObjectPath(self, prefabPath_));
    }
}

platform::ScrollRect* UIDynamic::ScrollRect() const {
    Resolve();
    return scrollRect_.Get();
}

platform::RectTransform* UIDynamic::Content() const {
    Resolve();
    return content_.Get();
}

platform::Object* UIDynamic::ItemPrefab() const {
    Resolve();
    return prefab_.Get();
}

void UIDynamic::Awake() {
    Subscribe();
    ParkTemplate();
}

void UIDynamic::Subscribe() {
    platform::ScrollRect* scroll = ScrollRect();
    if (scroll == nullptr || subscribed_.Get() == scroll) {
        return;
    }
    if (platform::ScrollRect* old = subscribed_.Get()) {
        old->OnValueChanged().RemoveListener(
            platform::BasicCallback<platform::Vector2>(this, &UIDynamic::OnValueChanged));
    }
    scroll->OnValueChanged().AddListener(
        platform::BasicCallback<platform::Vector2>(this, &UIDynamic::OnValueChanged));
    subscribed_ = platform::WeakRef<platform::ScrollRect>(scroll);
}

void UIDynamic::ParkTemplate() {
    // A template kept under the list itself waits one line before the
    // first, out of the way of the items.
    platform::Object* prefab = ItemPrefab();
    if (prefab == nullptr || prefab->Parent() != &GetObject()) {
        return;
    }
    const platform::Vector3 local = GetLocalPositionByIndex(-1);
    prefab->GetTransform().SetPosition(GetTransform().TransformPoint(local));
}

void UIDynamic::OnDestroy() {
    if (platform::ScrollRect* scroll = subscribed_.Get()) {
        scroll->OnValueChanged().RemoveListener(
            platform::BasicCallback<platform::Vector2>(this, &UIDynamic::OnValueChanged));
    }
    subscribed_ = {};
    listItem.clear();
    unUseItem.clear();
    UpdateItem = nullptr;
    CollectItem = nullptr;
}

platform::Vector3 UIDynamic::GetLocalPositionByIndex(std::int32_t index) const {
    const std::int32_t perLine = std::max(1, maxPerLine);
    // The whole line the item stands on, and its place in that line.
    const std::int32_t line = index / perLine;
    const float q = static_cast<float>(line);
    const float r = static_cast<float>(index % perLine);
    if (arrangement == Arrangement::Vertical) {
        return {r * (cellWidth + widthSpace), -q * (cellHeight + hegithSpace), 0.0F};
    }
    return {q * (cellWidth + widthSpace), -r * (cellHeight + hegithSpace), 0.0F};
}

float UIDynamic::ViewHeight() const {
    const platform::ScrollRect* scroll = ScrollRect();
    const platform::RectTransform* view = scroll != nullptr ? scroll->Viewport() : nullptr;
    return view != nullptr ? view->Size().y : 0.0F;
}

float UIDynamic::ViewWidth() const {
    const platform::ScrollRect* scroll = ScrollRect();
    const platform::RectTransform* view = scroll != nullptr ? scroll->Viewport() : nullptr;
    return view != nullptr ? view->Size().x : 0.0F;
}

void UIDynamic::SetUpdateContentSize() {
    platform::RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    const std::int32_t perLine = std::max(1, maxPerLine);
    const std::int32_t lines = (dataCount + perLine - 1) / perLine;
    const float gaps = static_cast<float>(std::max(lines - 1, 0));
    const platform::Vector2 size = content->Size();
    if (arrangement == Arrangement::Vertical) {
        const float height = static_cast<float>(lines) * cellHeight + hegithSpace * gaps;
        content->SetSize({size.x, height});
        max = std::max(0.0F, height - ViewHeight());
        platform::Vector2 offset = content->AnchoredPosition();
        if (height < size.y && offset.y > max) {
            offset.y = max;
            content->SetAnchoredPosition(offset);
        }
    } else {
        const float width = static_cast<float>(lines) * cellWidth + widthSpace * gaps;
        content->SetSize({width, size.y});
        max = std::min(0.0F, ViewWidth() - width);
        platform::Vector2 offset = content->AnchoredPosition();
        if (width < size.x && offset.x < max) {
            offset.x = max;
            content->SetAnchoredPosition(offset);
        }
    }
}

std::int32_t UIDynamic::GetCurScrollPerLineIndex() const {
    const platform::RectTransform* content = Content();
    if (content == nullptr) {
        return 0;
    }
    const platform::Vector2 offset = content->AnchoredPosition();
    if (arrangement == Arrangement::Vertical) {
        const float pitch = cellHeight + hegithSpace;
        const float y = std::clamp(offset.y, 0.0F, max);
        return pitch > 0.0F ? static_cast<std::int32_t>(std::floor(y / pitch)) : 0;
    }
    const float pitch = cellWidth + widthSpace;
    const float x = std::fabs(std::clamp(offset.x, max, 0.0F));
    return pitch > 0.0F ? static_cast<std::int32_t>(std::floor(x / pitch)) : 0;
}

void UIDynamic::Init(std::int32_t count) {
    if (ScrollRect() == nullptr || Content() == nullptr || ItemPrefab() == nullptr) {
        platform::Log::Error(
            "异常:请检测<" + GetObject().Name() +
            ">对象上UIWarpContent对应ScrollRect、Content、GoItemPrefab 是否存在值....");
        return;
    }
    Subscribe();
    count = std::max(0, count);
    bool refill = false;
    std::int32_t first = 0;
    if (curScrollPerLineIndex == -1) {
        dataCount = count;
        SetUpdateContentSize();
    } else {
        const std::int32_t previous = dataCount;
        dataCount = count;
        SetUpdateContentSize();
        first = count < previous ? GetCurScrollPerLineIndex() : curScrollPerLineIndex;
        refill = true;
    }
    curScrollPerLineIndex = first;
    BindLines(first, refill);
}

void UIDynamic::JumpToIndex(std::int32_t index) {
    platform::ScrollRect* scroll = ScrollRect();
    if (scroll == nullptr || curScrollPerLineIndex == -1) {
        return;
    }
    const std::int32_t line = std::max(0, index) / std::max(1, maxPerLine);
    if (arrangement == Arrangement::Vertical) {
        const float pitch = cellHeight + hegithSpace;
        const float v =
            max > 0.0F ? ((static_cast<float>(line) + 0.5F) * pitch - ViewHeight() * 0.5F) / max
                       : 0.0F;
        scroll->SetVerticalNormalizedPosition(1.0F - std::clamp(v, 0.0F, 1.0F));
    } else {
        const float pitch = cellWidth + widthSpace;
        const float range = -max;
        const float v =
            range > 0.0F ? ((static_cast<float>(line) + 0.5F) * pitch - ViewWidth() * 0.5F) / range
                         : 0.0F;
        scroll->SetHorizontalNormalizedPosition(std::clamp(v, 0.0F, 1.0F));
    }
    OnValueChanged(scroll->NormalizedPosition());
}

void UIDynamic::OnValueChanged(platform::Vector2) {
    if (curScrollPerLineIndex == -1) {
        return;
    }
    const std::int32_t first = GetCurScrollPerLineIndex();
    if (first == curScrollPerLineIndex) {
        return;
    }
    curScrollPerLineIndex = first;
    BindLines(first, false);
}

void UIDynamic::BindLines(std::int32_t first, bool refill) {
    const std::int32_t perLine = std::max(1, maxPerLine);
    const std::int32_t lo = first * perLine;
    const std::int32_t hi = std::min((viewCount + first) * perLine, dataCount);
    for (std::size_t i = listItem.size(); i-- > 0;) {
        platform::Object* item = listItem[i].Get();
        if (item == nullptr) {
            listItem.erase(listItem.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const std::int32_t index = IndexOf(*item);
        if (index < lo || index >= hi) {
            Recycle(item);
        }
    }
    for (std::int32_t index = lo; index < hi; ++index) {
        platform::Object* bound = nullptr;
        for (const auto& ref : listItem) {
            platform::Object* item = ref.Get();
            if (item != nullptr && IndexOf(*item) == index) {
                bound = item;
                break;
            }
        }
        if (bound == nullptr) {
            CreateItem(index);
        } else if (refill) {
            PlaceItem(*bound, GetLocalPositionByIndex(index));
            if (UpdateItem) {
                UpdateItem(bound, index);
            }
        }
    }
}

void UIDynamic::CreateItem(std::int32_t index) {
    platform::Object* item = nullptr;
    while (item == nullptr && !unUseItem.empty()) {
        item = unUseItem.front().Get();
        unUseItem.pop_front();
    }
    if (item == nullptr) {
        item = AddChild(ItemPrefab(), Content());
        if (item == nullptr) {
            return;
        }
    }
    SetIndex(*item, index);
    PlaceItem(*item, GetLocalPositionByIndex(index));
    item->SetName(FiveDigits(index));
    item->SetActive(true);
    listItem.emplace_back(item);
    if (UpdateItem) {
        UpdateItem(item, index);
    }
}

void UIDynamic::Recycle(platform::Object* item) {
    SetIndex(*item, -1);
    item->SetName("collectItem");
    listItem.erase(std::remove_if(listItem.begin(), listItem.end(),
                                  [item](const platform::WeakRef<platform::Object>& ref) {
                                      return ref.Get() == item;
                                  }),
                   listItem.end());
    unUseItem.emplace_back(item);
    PlaceItem(*item, {-cellWidth - widthSpace, cellHeight + hegithSpace, 0.0F});
    item->SetActive(false);
    if (CollectItem) {
        CollectItem(item, -1);
    }
}

platform::Object* UIDynamic::AddChild(platform::Object* prefab, platform::RectTransform* parent) {
    if (prefab == nullptr || parent == nullptr) {
        platform::Log::Error("异常。UIWarpContent addChild(goPrefab = null  || parent = null)");
        return nullptr;
    }
    std::unique_ptr<platform::Object> copy = prefab->Clone();
    SetLayerDeep(*copy, parent->GetObject().Layer());
    if (copy->GetComponent<UIDynamicItem>() == nullptr) {
        copy->AddComponent<UIDynamicItem>();
    }
    return parent->GetObject().AddChild(std::move(copy), false);
}

void UIDynamic::PlaceItem(platform::Object& item, platform::Vector3 position) const {
    if (platform::RectTransform* rect = item.GetRectTransform()) {
        rect->SetAnchors({0.0F, 1.0F}, {0.0F, 1.0F});
        rect->SetPivot({0.0F, 1.0F});
        rect->SetAnchoredPosition({position.x, position.y});
    } else {
        item.GetTransform().SetLocalPosition(position);
    }
}

std::vector<platform::Object*> UIDynamic::Items() const {
    std::vector<platform::Object*> out;
    for (const auto& ref : listItem) {
        if (platform::Object* item = ref.Get()) {
            out.push_back(item);
        }
    }
    return out;
}

}  // namespace qipan
