/*
 * Drives a four-page pager through direct calls and through finger input, and checks where the
 * scroll position comes to rest. A page change is reported as soon as SetPageTo or OnEndDrag picks
 * another page. The scroll position then travels over the following frames, and the move end is
 * reported on arrival, so tests step frames before they read ended_. InitStart has to run first,
 * since it measures the page positions that the moves aim for.
 */
#include "widgets/PageView_Horizontal.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "support/UiScene.h"

namespace qipan {
namespace {

using platform::Object;
using platform::RectTransform;

// A 400 x 300 pager at (100, 400) over four pages; page changes and move
// ends are recorded.
class PageViewHorizontalTest : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = ui_.Box("Pages", 100, 400, 400, 300);
        view_->AddComponent<platform::RectMask>();
        Object* content = view_->CreateChild("Content");
        content_ = content->AddComponent<RectTransform>();
        // Anchored and pivoted on the left edge, the content starts level with page 0. Its width
        // of 400 is only one page; InitStart widens it to 4 x 400 = 1600.
        content_->SetAnchors({0, 0}, {0, 1});
        content_->SetPivot({0, 0.5F});
        content_->SetSizeDelta({400, 0});
        content_->SetAnchoredPosition({0, 0});
        for (int i = 0; i < kPages; ++i) {
            ui_.Box("Page" + std::to_string(i), 400.0F * static_cast<float>(i), 0, 400, 300,
                    content);
        }
        scroll_ = view_->AddComponent<platform::ScrollRect>();
        scroll_->SetViewportPath("");
        scroll_->SetContentPath("Content");
        scroll_->SetVertical(false);
        pager_ = view_->AddComponent<PageView_Horizontal>();
        pager_->OnPageChanged = [this](std::int32_t page) { changed_.push_back(page); };
        pager_->OnMoveEnd = [this](std::int32_t page) { ended_.push_back(page); };
        ui_.driver.StepFrame();
        pager_->InitStart(nullptr, false);
    }
    float Position() const { return scroll_->HorizontalNormalizedPosition(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ui_.driver.StepFrame();
        }
    }

    static constexpr int kPages = 4;
    test::UiScene ui_;
    Object* view_ = nullptr;
    RectTransform* content_ = nullptr;
    platform::ScrollRect* scroll_ = nullptr;
    PageView_Horizontal* pager_ = nullptr;
    std::vector<std::int32_t> changed_;
    std::vector<std::int32_t> ended_;
};

// The normalized position spans only what can scroll, 1600 - 400 = 1200 units, so page i stands at
// i x 400 / 1200, which is i / 3 and not i / 4.
TEST_F(PageViewHorizontalTest, FourPagesStandAtThirds) {
    ASSERT_EQ(pager_->PosList().size(), 4U);
    EXPECT_FLOAT_EQ(pager_->PosList()[0], 0.0F);
    EXPECT_FLOAT_EQ(pager_->PosList()[1], 1.0F / 3.0F);
    EXPECT_FLOAT_EQ(pager_->PosList()[2], 2.0F / 3.0F);
    EXPECT_FLOAT_EQ(pager_->PosList()[3], 1.0F);
    EXPECT_FLOAT_EQ(content_->Size().x, 1600.0F);
    EXPECT_EQ(pager_->GetMaxIdx(), 3);
    // Measured once unless asked again.
    pager_->InitStart(nullptr, false);
    EXPECT_EQ(pager_->PosList().size(), 4U);
}

// Even an immediate jump counts as moving until a frame has run: the change is reported inside the
// call, the end one frame later.
TEST_F(PageViewHorizontalTest, SetPageToAtOnceEndsOnTheNextFrame) {
    EXPECT_FALSE(pager_->IsMoving());
    pager_->SetPageTo(2, true);
    EXPECT_EQ(changed_, std::vector<std::int32_t>{2});
    EXPECT_TRUE(pager_->IsMoving());
    EXPECT_TRUE(ended_.empty());
    Frames(1);
    EXPECT_EQ(ended_, std::vector<std::int32_t>{2});
    EXPECT_NEAR(Position(), 2.0F / 3.0F, 1e-4);
    EXPECT_FALSE(pager_->IsMoving());
    EXPECT_EQ(pager_->GetCurPageIndex(), 2);
}

// Sixteen frames in all make about 0.27 s, just past the 0.25 s the move takes, while ten leave it
// clearly unfinished.
TEST_F(PageViewHorizontalTest, ASmoothMoveTakesAQuarterSecond) {
    pager_->SetPageTo(3, false);
    Frames(10);  // 1/6 s: on the way, not there
    EXPECT_TRUE(pager_->IsMoving());
    EXPECT_GT(Position(), 0.0F);
    EXPECT_LT(Position(), 1.0F);
    EXPECT_TRUE(ended_.empty());
    Frames(6);  // past 1/4 s
    EXPECT_EQ(ended_, std::vector<std::int32_t>{3});
    EXPECT_NEAR(Position(), 1.0F, 1e-4);
}

TEST_F(PageViewHorizontalTest, AnIndexOutsideThePagesDoesNothing) {
    pager_->SetPageTo(4, true);
    pager_->SetPageTo(-1, false);
    Frames(2);
    EXPECT_TRUE(changed_.empty());
    EXPECT_TRUE(ended_.empty());
    EXPECT_FALSE(pager_->IsMoving());
    EXPECT_EQ(pager_->GetCurPageIndex(), 0);
}

// Position 1.0 is exactly where page 3 stands, yet the drag began on page 1, so it may turn one
// page only. The two lists are cleared first so that the jump to page 1 is not counted with the
// drag.
TEST_F(PageViewHorizontalTest, ADragPastPageThreeFromPageOneEndsOnPageTwo) {
    pager_->SetPageTo(1, true);
    Frames(1);
    changed_.clear();
    ended_.clear();
    pager_->OnBeginDrag();
    EXPECT_TRUE(pager_->IsMoving());
    scroll_->SetHorizontalNormalizedPosition(1.0F);
    pager_->OnEndDrag();
    EXPECT_EQ(changed_, std::vector<std::int32_t>{2});
    Frames(30);
    EXPECT_EQ(ended_, std::vector<std::int32_t>{2});
    EXPECT_NEAR(Position(), 2.0F / 3.0F, 1e-3);
}

// The halfway point between pages 0 and 1 is 1/6, about 0.167, so 0.1 falls back to page 0. No
// page change is reported, but the move end still is, with the page it returned to.
TEST_F(PageViewHorizontalTest, AShortDragSnapsBackToItsPage) {
    pager_->OnBeginDrag();
    scroll_->SetHorizontalNormalizedPosition(0.1F);
    pager_->OnEndDrag();
    Frames(30);
    EXPECT_TRUE(changed_.empty());
    EXPECT_EQ(ended_, std::vector<std::int32_t>{0});
    EXPECT_NEAR(Position(), 0.0F, 1e-3);
}

// The throw adds the dragged distance times the sensitivity: 0.12 + 2 x 0.12 = 0.36, which is
// nearest to page 1 at 0.333. Without it 0.12 would lie short of the halfway point at 0.167.
TEST_F(PageViewHorizontalTest, SensitivityThrowsADragFurther) {
    pager_->sensitivity = 2.0F;
    ASSERT_NEAR(Position(), 0.0F, 1e-4);
    pager_->OnBeginDrag();
    scroll_->SetHorizontalNormalizedPosition(0.12F);  // projected to 0.36
    ASSERT_NEAR(Position(), 0.12F, 1e-4);
    pager_->OnEndDrag();
    EXPECT_EQ(pager_->GetCurPageIndex(), 1);
}

// The finger travels 300 units to the left, at most 300 / 1200 = 0.25 of the scroll range, which
// is past the halfway point at 0.167.
TEST_F(PageViewHorizontalTest, AFingerDragLeftTurnsOnePage) {
    ui_.Press(450, 550);
    ui_.Move(400, 550);
    ui_.Move(250, 550);
    ui_.Move(150, 550);
    ui_.Release(150, 550);
    Frames(30);
    EXPECT_EQ(pager_->GetCurPageIndex(), 1);
    EXPECT_EQ(ended_.back(), 1);
    EXPECT_NEAR(Position(), 1.0F / 3.0F, 1e-3);
}

// With one page the divisor, pages minus one, would be zero, so the single position has to come
// out as plain 0.
TEST(PageViewHorizontalOnePage, OnePageStandsAtZero) {
    test::UiScene ui;
    Object* view = ui.Box("Pages", 0, 0, 400, 300);
    Object* content = view->CreateChild("Content");
    content->AddComponent<RectTransform>();
    ui.Box("Only", 0, 0, 400, 300, content);
    view->AddComponent<platform::ScrollRect>()->SetViewportPath("");
    auto* pager = view->AddComponent<PageView_Horizontal>();
    ui.driver.StepFrame();
    pager->InitStart(nullptr, false);
    ASSERT_EQ(pager->PosList().size(), 1U);
    EXPECT_FLOAT_EQ(pager->PosList()[0], 0.0F);
}

}  // namespace
}  // namespace qipan
