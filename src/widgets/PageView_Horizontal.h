// PageView_Horizontal: turns a horizontal scroll view into a pager. The
// pages are the children of the scroll view's content, each as wide as the
// pager's own rectangle; after a drag the view snaps to the page nearest to
// where it was let go (one page per drag at most), and SetPageTo moves to a
// page, smoothly (1 / smooting seconds) or at once (on the next frame).
// OnPageChanged reports a new current page, OnMoveEnd the end of a move.
//
// Sits on the same object as the ScrollRect it drives ("PageView_Horizontal"
// component: smooting, sensitivity and the content path). Ownership: a
// component; the scroll view and content are weak references. Main thread
// only; moves follow the scene clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace qipan::platform {
class RectTransform;
class ScrollRect;
}  // namespace qipan::platform

namespace qipan {

class PageView_Horizontal : public platform::Cloneable<PageView_Horizontal> {
public:
    using PageCallback = std::function<void(std::int32_t page)>;

    PageView_Horizontal() = default;
    // A copy takes the settings only.
    PageView_Horizontal(const PageView_Horizontal& other);

    float smooting = 4.0F;
    float sensitivity = 0.0F;
    PageCallback OnPageChanged;
    PageCallback OnMoveEnd;

    void SetContentPath(std::string path) { contentPath_ = std::move(path); }

    // Measures the pages of `content` (the scroll view's content when none):
    // content size (pages × width, height) and one position per page. Does
    // nothing when done before, unless `reInit`.
    void InitStart(platform::RectTransform* content, bool reInit);
    // To page `index`: at once when `nodelay`, else with the snap movement.
    // An index outside the pages does nothing.
    void SetPageTo(std::int32_t index, bool nodelay);
    std::int32_t GetCurPageIndex() const { return currentPageIndex; }
    std::int32_t GetMaxIdx() const { return static_cast<std::int32_t>(posList.size()) - 1; }
    bool IsMoving() const { return isDrag || !stopMove; }
    const std::vector<float>& PosList() const { return posList; }

    void OnBeginDrag();
    void OnEndDrag();

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::ScrollRect* Scroll() const;
    void SetCurrent(std::int32_t index);
    void StartMove();

    std::vector<float> posList;
    std::int32_t currentPageIndex = 0;
    float targetPos = 0.0F;
    bool isDrag = false;
    bool stopMove = true;
    float startTime = 0.0F;
    float startDragPos = 0.0F;
    std::int32_t startIdx = 0;
    bool measured_ = false;

    std::string contentPath_;
    platform::WeakRef<platform::RectTransform> content_;
    mutable platform::WeakRef<platform::ScrollRect> scroll_;
    platform::WeakRef<platform::ScrollRect> hooked_;
};

}  // namespace qipan
