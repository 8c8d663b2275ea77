// UIDynamic: a scrolling list that keeps only the lines in view as objects.
// It lays `dataCount` items out on a grid inside the content rectangle of a
// scroll view (lines are rows for Vertical, columns for Horizontal, each
// `maxPerLine` cells wide), makes item objects from a template for the
// `viewCount` lines from the first one in view, recycles the objects of
// lines that scroll out ("collectItem", parked outside the content and
// hidden) and reuses them for the lines that come in. The owner fills an
// object in UpdateItem(object, index) each time it is bound to an index.
//
// Settings come from the template ("UIDynamic" component: arrangement,
// maxPerLine, cellWidth, cellHeight, widthSpace, hegithSpace, viewCount and
// the paths scrollRect, content and itemPrefab, resolved from the list's own
// object) or are set in code. Item objects are children of the content with
// their pivot and anchors at their top-left corner: cell 0 sits at the
// content's top-left corner.
//
// Ownership: a component of its object; the scroll view, content and
// template are weak references; item objects belong to the content and are
// never destroyed while the list lives, only recycled. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"

namespace qipan::platform {
class Object;
class RectTransform;
class ScrollRect;
}  // namespace qipan::platform

namespace qipan {

enum class Arrangement : std::int32_t { Horizontal = 0, Vertical = 1 };

class UIDynamic : public platform::Cloneable<UIDynamic> {
public:
    using ItemCallback = std::function<void(platform::Object* item, std::int32_t index)>;

    UIDynamic() = default;
    // A copy takes the settings only: no callbacks, no items.
    UIDynamic(const UIDynamic& other);
    ~UIDynamic() override;

    // --- settings ---
    Arrangement arrangement = Arrangement::Horizontal;
    std::int32_t maxPerLine = 1;
    float cellWidth = 200.0F;
    float cellHeight = 280.0F;
    float widthSpace = 0.0F;
    float hegithSpace = 0.0F;
    std::int32_t viewCount = 5;
    ItemCallback UpdateItem;
    ItemCallback CollectItem;

    void SetScrollRect(platform::ScrollRect* scroll);
    void SetContent(platform::RectTransform* content);
    void SetItemPrefab(platform::Object* prefab);
    // Paths from the list's own object, read when first needed.
    void SetScrollRectPath(std::string path) { scrollPath_ = std::move(path); }
    void SetContentPath(std::string path) { contentPath_ = std::move(path); }
    void SetItemPrefabPath(std::string path) { prefabPath_ = std::move(path); }
    platform::ScrollRect* ScrollRect() const;
    platform::RectTransform* Content() const;
    platform::Object* ItemPrefab() const;

    // --- operations ---
    // Sets or changes the number of items and binds the lines in view.
    void Init(std::int32_t dataCount);
    // Scrolls so that the line of `index` is centred in the view, as far as
    // the scroll range allows, and binds the lines then in view.
    void JumpToIndex(std::int32_t index);
    // The scroll view moved: rebinds when the first line in view changed.
    void OnValueChanged(platform::Vector2 position);

    // Local position of cell `index` in the content.
    platform::Vector3 GetLocalPositionByIndex(std::int32_t index) const;
    // First line in view from the content's offset.
    std::int32_t GetCurScrollPerLineIndex() const;

    // --- state, for the owner and tests ---
    std::int32_t DataCount() const { return dataCount; }
    std::int32_t CurScrollPerLineIndex() const { return curScrollPerLineIndex; }
    float Max() const { return max; }
    // The item objects bound to an index, in the order they were bound.
    std::vector<platform::Object*> Items() const;
    std::size_t RecycledCount() const { return unUseItem.size(); }

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Resolve() const;
    void Subscribe();
    float ViewHeight() const;
    float ViewWidth() const;
    void SetUpdateContentSize();
    // Binds [f × maxPerLine, min((viewCount + f) × maxPerLine, dataCount));
    // `refill` moves and refills objects already bound to an index of it.
    void BindLines(std::int32_t first, bool refill);
    void CreateItem(std::int32_t index);
    void Recycle(platform::Object* item);
    platform::Object* AddChild(platform::Object* prefab, platform::RectTransform* parent);
    void PlaceItem(platform::Object& item, platform::Vector3 position) const;
    void ParkTemplate();

    std::int32_t dataCount = 0;
    std::int32_t curScrollPerLineIndex = -1;
    std::vector<platform::WeakRef<platform::Object>> listItem;
    std::deque<platform::WeakRef<platform::Object>> unUseItem;
    float max = 0.0F;

    std::string scrollPath_;
    std::string contentPath_;
    std::string prefabPath_;
    mutable platform::WeakRef<platform::ScrollRect> scrollRect_;
    mutable platform::WeakRef<platform::RectTransform> content_;
    mutable platform::WeakRef<platform::Object> prefab_;
    platform::WeakRef<platform::ScrollRect> subscribed_;
};

}  // namespace qipan
