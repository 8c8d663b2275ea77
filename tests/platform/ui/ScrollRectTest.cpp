/*
 * Drives a vertical ScrollRect with simulated pointer and wheel input and checks how far its
 * content moves. Here y points up, so the view spans y 300 to 900 and the content slides up as its
 * offset grows. The offset runs from 0 at the top of the list to 2000 - 600 = 1400 at the bottom,
 * while the normalised position runs the other way, from 1 to 0. SetUp builds the scene and adds
 * listeners whose records the tests compare with the input they sent.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Scrollbar.h"
#include "support/UiScene.h"

namespace qipan::platform {
namespace {

// A vertical list: a 400 x 600 view at (100, 300) over a 400 x 2000 content
// whose top sits at the view's top (pivot and anchors at the top).
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = ui_.Box("ScrR_ScrollView", 100, 300, 400, 600);
        Object* viewport = ui_.Box("Viewport", 0, 0, 400, 600, view_);
        viewport->AddComponent<RectMask>();
        Object* content = viewport->CreateChild("Content");
        content_ = content->AddComponent<RectTransform>();
        content_->SetAnchors({0, 1}, {0, 1});
        content_->SetPivot({0, 1});
        content_->SetSizeDelta({400, 2000});
        content_->SetAnchoredPosition({0, 0});
        // Its y counts from the content's bottom edge: 1800 + 200 = 2000 puts the item against the
        // top, at y 700 to 900 on screen while the offset is 0.
        item_ = ui_.Box("Item", 0, 1800, 400, 200, content);  // the first row
        scroll_ = view_->AddComponent<ScrollRect>();
        scroll_->SetHorizontal(false);
        scroll_->OnValueChanged().AddListener([this](Vector2 p) { positions_.push_back(p.y); });
        scroll_->OnBeginDrag().AddListener([this] { ++begins_; });
        scroll_->OnEndDrag().AddListener([this] { ++ends_; });
        ui_.driver.StepFrame();
    }
    float Offset() const { return content_->AnchoredPosition().y; }

    test::UiScene ui_;
    Object* view_ = nullptr;
    Object* item_ = nullptr;
    RectTransform* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    std::vector<float> positions_;
    int begins_ = 0;
    int ends_ = 0;
};

// The offset is (1 - position) * 1400, so 0 gives 1400 and 0.5 gives 700.
TEST_F(ScrollRectTest, AtTheTopTheNormalisedPositionIsOne) {
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0F);
    scroll_->SetVerticalNormalizedPosition(0.0F);
    EXPECT_FLOAT_EQ(Offset(), 1400.0F);
    scroll_->SetVerticalNormalizedPosition(0.5F);
    EXPECT_FLOAT_EQ(Offset(), 700.0F);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.5F);
}

TEST_F(ScrollRectTest, ADragMovesTheContentWithTheFinger) {
    ui_.Press(300, 400);
    ui_.Move(300, 500);
    ui_.Move(300, 700);
    EXPECT_EQ(begins_, 1);
    EXPECT_EQ(ends_, 0);
    // The distance counts from the press, 700 - 400 = 300, so the move that starts the drag is not
    // lost.
    EXPECT_NEAR(Offset(), 300.0F, 0.01F);
    ASSERT_FALSE(positions_.empty());
    EXPECT_NEAR(positions_.back(), 1.0F - 300.0F / 1400.0F, 1e-4);
    ui_.Release(300, 700);
    EXPECT_EQ(ends_, 1);
}

TEST_F(ScrollRectTest, AThrowCoastsOnAndSlowsDown) {
    ui_.Press(300, 400);
    for (int i = 1; i <= 4; ++i) {
        ui_.Move(300, 400 + 40.0F * static_cast<float>(i));
    }
    ui_.Release(300, 560);
    // Read after the release, so that speed1 holds only what the content travels by itself in one
    // frame.
    const float released = Offset();
    ui_.driver.StepFrame();
    const float speed1 = Offset() - released;
    EXPECT_GT(speed1, 0.0F);
    ui_.driver.StepSeconds(0.5);
    const float before = Offset();
    ui_.driver.StepFrame();
    const float speed2 = Offset() - before;
    EXPECT_GT(speed2, 0.0F);
    EXPECT_LT(speed2, speed1);
    // By now the velocity must be exactly zero, not merely small, and the throw may not have
    // carried the content past the bottom end.
    ui_.driver.StepSeconds(5.0);
    EXPECT_FLOAT_EQ(scroll_->Velocity().y, 0.0F);
    EXPECT_LE(Offset(), 1400.0F);
}

TEST_F(ScrollRectTest, PastTheEndTheDragResistsAndSpringsBack) {
    ui_.Press(300, 700);
    ui_.Move(300, 600);
    ui_.Move(300, 500);  // 200 down from the top: beyond the end
    EXPECT_LT(Offset(), 0.0F);
    EXPECT_GT(Offset(), -200.0F);  // the rubber band gives less than the finger
    ui_.Release(300, 500);
    ui_.driver.StepSeconds(1.0);
    EXPECT_NEAR(Offset(), 0.0F, 0.5F);
}

TEST_F(ScrollRectTest, ClampedViewsStopAtTheEnds) {
    scroll_->SetMovementType(ScrollMovement::Clamped);
    // The pointer goes 300 down from the top position, which would pull the content below the end
    // if the view were not clamped.
    ui_.driver.Drag(300, 700, 300, 400, 4);
    EXPECT_FLOAT_EQ(Offset(), 0.0F);
}

TEST_F(ScrollRectTest, TheWheelScrollsWithinTheRange) {
    ui_.Wheel(300, 600, -2.0F);  // towards the user: further down the list
    EXPECT_FLOAT_EQ(Offset(), 2.0F * scroll_->ScrollSensitivity());
    // Far more than the way back to the top, so the result shows the wheel being held at the end.
    ui_.Wheel(300, 600, 100.0F);
    EXPECT_FLOAT_EQ(Offset(), 0.0F);
}

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsWithoutAClick) {
    auto* button = item_->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    // Both ends lie on the item, so the pointer does not avoid the click by leaving the button;
    // the drag itself has to cancel it.
    ui_.driver.Drag(300, 800, 300, 850, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Offset(), 20.0F);
    ui_.driver.Tap("/UIRoot/ScrR_ScrollView/Viewport/Content/Item");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, TheMaskHidesAndBlocksWhatScrolledOut) {
    auto* button = item_->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    scroll_->SetVerticalNormalizedPosition(0.5F);  // the first row is far above the view
    // An offset of 700 lifts the item's centre from y 800 to 1500, past the view's top edge at
    // 900.
    const Vector2 centre = item_->GetRectTransform()->WorldRect().Center();
    EXPECT_GT(centre.y, 900.0F);
    EXPECT_EQ(ui_.router.HitTest(centre.x, centre.y), nullptr);
    EXPECT_TRUE(RectMask::ClipsOut(*item_, centre));
}

TEST_F(ScrollRectTest, TheScrollbarFollowsAndDrivesTheView) {
    Object* bar = ui_.Box("Scrollbar", 510, 300, 20, 600, view_->Parent());
    Object* area = ui_.Box("Sliding Area", 0, 0, 20, 600, bar);
    Object* handle = ui_.Box("Handle", 0, 0, 0, 0, area);
    // With no size of its own the handle is just the span between its anchors, which the scrollbar
    // sets.
    handle->GetRectTransform()->SetSizeDelta({0, 0});
    auto* scrollbar = bar->AddComponent<Scrollbar>();
    scroll_->SetVerticalScrollbar(scrollbar);
    // The size is the visible share of the content, 600 / 2000.
    EXPECT_NEAR(scrollbar->Size(), 0.3F, 1e-4);
    EXPECT_FLOAT_EQ(scrollbar->Value(), 1.0F);
    // The handle's lower anchor is value * (1 - size): 1.0 * 0.7 at the top of the list.
    EXPECT_NEAR(handle->GetRectTransform()->AnchorMin().y, 0.7F, 1e-4);

    scroll_->SetVerticalNormalizedPosition(0.0F);
    EXPECT_FLOAT_EQ(scrollbar->Value(), 0.0F);

    // Pressing the middle of the bar puts the handle's centre there.
    ui_.Press(520, 600);
    ui_.Release(520, 600);
    EXPECT_NEAR(scrollbar->Value(), 0.5F, 0.01F);
    // The tolerance matches the one on the value: 0.01 of the 1400 range is 14.
    EXPECT_NEAR(Offset(), 700.0F, 15.0F);
}

}  // namespace
}  // namespace qipan::platform
