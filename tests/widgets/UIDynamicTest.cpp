/*
 * Checks a scrolling list that shows many items through a few reused objects. Init sets the item
 * count, sizes the content and binds the lines in view through UpdateItem. When scrolling crosses
 * a line boundary, objects that left the view go through CollectItem and are bound again to the
 * lines that came in. The fixture records both callbacks, and the tests compare them with the
 * indices, positions and object count expected for the scroll offset.
 */
#include "widgets/UIDynamic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "support/LogCapture.h"
#include "support/UiScene.h"
#include "widgets/UIDynamicItem.h"

namespace qipan {
namespace {

using platform::Object;
using platform::RectTransform;

// A vertical list in a 400 x 600 view: cells 280 tall, one per line, five
// lines held as objects; every binding is recorded.
class UIDynamicTest : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = ui_.Box("Scroll View", 100, 300, 400, 600);
        Object* viewport = ui_.Box("Viewport", 0, 0, 400, 600, view_);
        viewport->AddComponent<platform::RectMask>();
        template_ = ui_.Box("Item", 0, 0, 400, 280, viewport);
        // The template stays inactive and outside the content, so it neither shows nor adds to the
        // content's child count.
        template_->SetActive(false);
        Object* content = viewport->CreateChild("Content");
        content_ = content->AddComponent<RectTransform>();
        // Anchors and pivot at the top left make the content's anchored y equal to the distance
        // scrolled down, and put item positions at zero or below in y.
        content_->SetAnchors({0, 1}, {0, 1});
        content_->SetPivot({0, 1});
        // The height of 100 is a mere starting value. Init replaces it, and the test without a
        // template relies on it to see that no layout took place.
        content_->SetSizeDelta({400, 100});
        content_->SetAnchoredPosition({0, 0});
        scroll_ = view_->AddComponent<platform::ScrollRect>();
        scroll_->SetHorizontal(false);
        // Clamping and no inertia keep the content at the offset a test sets, with no bounce or
        // drift in later frames.
        scroll_->SetMovementType(platform::ScrollMovement::Clamped);
        scroll_->SetInertia(false);
        list_ = content->AddComponent<UIDynamic>();
        list_->arrangement = Arrangement::Vertical;
        list_->cellWidth = 400;
        list_->cellHeight = 280;
        // The path starts at the content, which carries the list, so it climbs to the viewport and
        // finds the template beside the content.
        list_->SetItemPrefabPath("../Item");
        list_->UpdateItem = [this](Object* item, std::int32_t index) {
            bound_.push_back(index);
            boundObjects_.push_back(item);
        };
        list_->CollectItem = [this](Object*, std::int32_t index) { collected_.push_back(index); };
        ui_.driver.StepFrame();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (Object* item : list_->Items()) {
            names.push_back(item->Name());
        }
        return names;
    }
    // Sorted, because recycling changes which object holds which index and the order of Items is
    // not what these tests check.
    std::vector<std::int32_t> Indices() const {
        std::vector<std::int32_t> out;
        for (Object* item : list_->Items()) {
            out.push_back(item->GetComponent<UIDynamicItem>()->Index());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Counts bound and parked objects alike, so a steady 5 shows that scrolling reuses objects and
    // creates none.
    std::size_t ChildObjects() const { return content_->GetObject().ChildCount(); }
    void ScrollTo(float offset) {
        content_->SetAnchoredPosition({0, offset});
        ui_.driver.StepFrame();
    }

    test::UiScene ui_;
    Object* view_ = nullptr;
    Object* template_ = nullptr;
    RectTransform* content_ = nullptr;
    platform::ScrollRect* scroll_ = nullptr;
    UIDynamic* list_ = nullptr;
    std::vector<std::int32_t> bound_;
    std::vector<Object*> boundObjects_;
    std::vector<std::int32_t> collected_;
};

// The content is 30 x 280 = 8400 tall, and 8400 - 600 = 7800 of it can scroll.
TEST_F(UIDynamicTest, ThirtyItemsMakeFiveObjectsDownTheContent) {
    list_->Init(30);
    EXPECT_FLOAT_EQ(content_->Size().y, 8400.0F);
    EXPECT_FLOAT_EQ(list_->Max(), 7800.0F);
    EXPECT_EQ(Names(), (std::vector<std::string>{"00000", "00001", "00002", "00003", "00004"}));
    EXPECT_EQ(ChildObjects(), 5U);
    EXPECT_EQ(bound_, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    const std::vector<Object*> items = list_->Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(items[i]->ActiveSelf());
        EXPECT_FLOAT_EQ(items[i]->GetRectTransform()->AnchoredPosition().y,
                        -280.0F * static_cast<float>(i));
        EXPECT_FLOAT_EQ(items[i]->GetRectTransform()->AnchoredPosition().x, 0.0F);
    }
}

TEST_F(UIDynamicTest, OneLineDownRecyclesTheFirstObjectForIndexFive) {
    list_->Init(30);
    // Taken before scrolling, since the test has to show that this same object comes back for
    // index 5, at -5 x 280 = -1400.
    Object* first = list_->Items().front();
    bound_.clear();
    ScrollTo(280.0F);
    EXPECT_EQ(collected_, std::vector<std::int32_t>{-1});
    EXPECT_EQ(bound_, std::vector<std::int32_t>{5});
    EXPECT_EQ(boundObjects_.back(), first);
    EXPECT_EQ(first->Name(), "00005");
    EXPECT_FLOAT_EQ(first->GetRectTransform()->AnchoredPosition().y, -1400.0F);
    EXPECT_EQ(Indices(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ChildObjects(), 5U);
}

TEST_F(UIDynamicTest, ARecycledObjectIsParkedHiddenAsCollectItem) {
    list_->Init(30);
    int checked = 0;
    list_->CollectItem = [&checked](Object* item, std::int32_t index) {
        ++checked;
        EXPECT_EQ(index, -1);
        EXPECT_EQ(item->Name(), "collectItem");
        EXPECT_FALSE(item->ActiveSelf());
        EXPECT_EQ(item->GetComponent<UIDynamicItem>()->Index(), -1);
        // The parking place is one cell width left of the content's origin and one cell height
        // above it.
        EXPECT_FLOAT_EQ(item->GetRectTransform()->AnchoredPosition().x, -400.0F);
        EXPECT_FLOAT_EQ(item->GetRectTransform()->AnchoredPosition().y, 280.0F);
    };
    // Six lines down: all five objects go out of view and come back for 6..10.
    ScrollTo(6 * 280.0F);
    EXPECT_EQ(checked, 5);
    EXPECT_EQ(Indices(), (std::vector<std::int32_t>{6, 7, 8, 9, 10}));
    EXPECT_EQ(ChildObjects(), 5U);
    EXPECT_EQ(list_->RecycledCount(), 0U);
}

TEST_F(UIDynamicTest, MovementInsideALineRebindsNothing) {
    list_->Init(30);
    bound_.clear();
    ScrollTo(100.0F);
    ScrollTo(279.0F);
    EXPECT_TRUE(bound_.empty());
    EXPECT_TRUE(collected_.empty());
}

TEST_F(UIDynamicTest, ScrollingTheWholeListKeepsAtMostViewCountObjects) {
    list_->Init(30);
    // Steps of 97 are shorter than a line, so each boundary is crossed singly and the object count
    // is checked between crossings too.
    for (float offset = 0.0F; offset <= 7800.0F; offset += 97.0F) {
        ScrollTo(offset);
        EXPECT_LE(list_->Items().size(), 5U);
    }
    // At the end the lines from the first in view run out at the last item.
    ScrollTo(7800.0F);
    EXPECT_EQ(Indices(), (std::vector<std::int32_t>{27, 28, 29}));
    EXPECT_EQ(ChildObjects(), 5U);
    EXPECT_EQ(list_->RecycledCount(), 2U);
}

TEST_F(UIDynamicTest, ASmallerCountAtTheEndPullsTheContentBackAndRebinds) {
    list_->Init(30);
    ScrollTo(7800.0F);
    bound_.clear();
    list_->Init(10);
    EXPECT_FLOAT_EQ(content_->Size().y, 2800.0F);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 2200.0F);
    EXPECT_EQ(list_->CurScrollPerLineIndex(), 7);
    EXPECT_EQ(Indices(), (std::vector<std::int32_t>{7, 8, 9}));
    // Every bound object is refilled.
    std::sort(bound_.begin(), bound_.end());
    EXPECT_EQ(bound_, (std::vector<std::int32_t>{7, 8, 9}));
}

// The data behind an unchanged count may have changed, so Init must bind the visible items again
// and not skip them.
TEST_F(UIDynamicTest, AReInitWithTheSameCountRefillsTheObjectsInView) {
    list_->Init(20);
    bound_.clear();
    list_->Init(20);
    EXPECT_EQ(bound_, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ChildObjects(), 5U);
}

TEST_F(UIDynamicTest, FewerItemsThanLinesMakeOnlyThoseObjects) {
    list_->Init(2);
    EXPECT_EQ(Indices(), (std::vector<std::int32_t>{0, 1}));
    // Two cells are 560 tall, less than the 600 view, so the scroll range is held at 0 and does
    // not become -40.
    EXPECT_FLOAT_EQ(list_->Max(), 0.0F);
    list_->Init(0);
    EXPECT_TRUE(list_->Items().empty());
    EXPECT_FLOAT_EQ(content_->Size().y, 0.0F);
}

TEST_F(UIDynamicTest, JumpToIndexCentresItsLine) {
    list_->Init(20);
    // Line 13 of 20: ((13.5 x 280) - 300) / (5600 - 600) = 0.696 of the way.
    list_->JumpToIndex(13);
    EXPECT_NEAR(content_->AnchoredPosition().y, 13.5F * 280.0F - 300.0F, 0.01F);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 1.0F - 3480.0F / 5000.0F, 1e-4);
    EXPECT_EQ(list_->CurScrollPerLineIndex(), 12);
    EXPECT_EQ(Indices(), (std::vector<std::int32_t>{12, 13, 14, 15, 16}));
}

TEST_F(UIDynamicTest, JumpToIndexStopsAtTheEnds) {
    list_->Init(20);
    list_->JumpToIndex(19);
    EXPECT_NEAR(content_->AnchoredPosition().y, 5000.0F, 0.01F);
    list_->JumpToIndex(0);
    EXPECT_NEAR(content_->AnchoredPosition().y, 0.0F, 0.01F);
    EXPECT_EQ(Indices(), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
}

// Seven items at two per line need four lines, the last one half full, with three gaps between
// them. Index 3 is the second cell of the second line: x = 180 + 20 and y = -(280 + 10).
TEST_F(UIDynamicTest, TwoPerLineFillRowsLeftToRight) {
    list_->maxPerLine = 2;
    list_->cellWidth = 180;
    list_->widthSpace = 20;
    list_->hegithSpace = 10;
    list_->Init(7);
    EXPECT_FLOAT_EQ(content_->Size().y, 4 * 280.0F + 3 * 10.0F);
    const platform::Vector3 p3 = list_->GetLocalPositionByIndex(3);
    EXPECT_FLOAT_EQ(p3.x, 200.0F);
    EXPECT_FLOAT_EQ(p3.y, -290.0F);
    EXPECT_EQ(list_->Items().size(), 7U);
}

// Lines are columns here, so six items at two per line make three columns, 1200 wide. The limit is
// negative, -800, because the content moves left as the list scrolls.
TEST_F(UIDynamicTest, HorizontalCellsRunAcrossThenDown) {
    list_->arrangement = Arrangement::Horizontal;
    list_->maxPerLine = 2;
    const platform::Vector3 p3 = list_->GetLocalPositionByIndex(3);
    EXPECT_FLOAT_EQ(p3.x, 400.0F);
    EXPECT_FLOAT_EQ(p3.y, -280.0F);
    list_->Init(6);
    EXPECT_FLOAT_EQ(content_->Size().x, 3 * 400.0F);
    EXPECT_FLOAT_EQ(list_->Max(), 400.0F - 1200.0F);
}

TEST_F(UIDynamicTest, AListWithoutItsTemplateSaysSoAndLaysNothingOut) {
    test::LogCapture log;
    list_->SetItemPrefabPath("../Missing");
    list_->SetItemPrefab(nullptr);
    list_->Init(30);
    EXPECT_TRUE(list_->Items().empty());
    EXPECT_FLOAT_EQ(content_->Size().y, 100.0F);
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_EQ(log.Errors()[0],
              "异常:请检测<Content>对象上UIWarpContent对应ScrollRect、Content、GoItemPrefab "
              "是否存在值....");
}

TEST_F(UIDynamicTest, DestroyingTheListStopsItListening) {
    list_->Init(30);
    content_->GetObject().RemoveComponent(list_);
    ui_.driver.StepFrame();
    bound_.clear();
    ScrollTo(1000.0F);
    EXPECT_TRUE(bound_.empty());
}

}  // namespace
}  // namespace qipan
