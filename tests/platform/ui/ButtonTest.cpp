/*
 * Checks a button from the pointer input to its click listeners and the look of its target image.
 * The fixture builds one button, makes its own image the target graphic and adds a counter as
 * listener. Tests then tap or press through the scene, or call Click directly. A tint fades over
 * time, so the clock has to be stepped before an end colour can be read.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/UiScene.h"

namespace qipan::platform {
namespace {

// A target for callbacks bound to an object and a method. The token is made with the counter and
// held through a shared_ptr, so a copy of the counter would share the same token.
class Counter {
public:
    const std::shared_ptr<LifeToken>& Token() const { return token_; }
    void Hit() { ++hits; }
    int hits = 0;

private:
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        object_ = ui_.Box("Btn_Ok", 100, 100, 200, 100);
        button_ = object_->AddComponent<Button>();
        button_->SetTargetGraphic(object_->GetComponent<Image>());
        button_->OnClick().AddListener(Callback(&counter_, &Counter::Hit));
        ui_.driver.StepFrame();
    }

    Color Tint() const { return object_->GetComponent<Image>()->Tint(); }

    test::UiScene ui_;
    Object* object_ = nullptr;
    Button* button_ = nullptr;
    Counter counter_;
};

TEST_F(ButtonTest, ATapClicksOnce) {
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/Btn_Ok"));
    EXPECT_EQ(counter_.hits, 1);
}

TEST_F(ButtonTest, PressTintsTheTargetUntilRelease) {
    // The middle of the button: 100 + 200 / 2 = 200 across and 100 + 100 / 2 = 150 up or down.
    ui_.Press(200, 150);
    ui_.driver.StepSeconds(0.2);
    EXPECT_EQ(Tint(), button_->Colors().pressed);
    EXPECT_EQ(counter_.hits, 0);  // no click before the release
    ui_.Release(200, 150);
    ui_.driver.StepSeconds(0.2);
    EXPECT_EQ(Tint(), button_->Colors().normal);
    EXPECT_EQ(counter_.hits, 1);
}

TEST_F(ButtonTest, TheTintEasesOverTheFadeDuration) {
    ui_.Press(200, 150);  // one frame: the fade has begun, not finished
    const Color mid = Tint();
    EXPECT_LT(mid.r, 1.0F);
    EXPECT_GT(mid.r, button_->Colors().pressed.r);
}

TEST_F(ButtonTest, AReleaseOutsideIsNoClick) {
    ui_.Press(200, 150);
    // Well outside the button, which covers 100 to 300 in x and 100 to 200 in y.
    ui_.Move(500, 600);
    ui_.Release(500, 600);
    EXPECT_EQ(counter_.hits, 0);
    EXPECT_FALSE(button_->IsPressed());
}

TEST_F(ButtonTest, NotInteractableShowsTheDisabledColourAndIgnoresTaps) {
    button_->SetInteractable(false);
    ui_.driver.StepSeconds(0.2);
    EXPECT_EQ(Tint(), button_->Colors().disabled);
    ui_.driver.Tap("/UIRoot/Btn_Ok");
    // Click is called directly, past any hit test, so the refusal has to come from the button
    // itself.
    EXPECT_FALSE(button_->Click());
    EXPECT_EQ(counter_.hits, 0);
}

TEST_F(ButtonTest, AGroupThatIsNotInteractableDisablesTheButton) {
    // The group sits on the root above the button. Its switch reaches the button without changing
    // the button's own one, so turning the group back on is enough to restore both colour and
    // clicks.
    auto* group = ui_.root->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    ui_.driver.StepSeconds(0.2);
    ui_.driver.Tap("/UIRoot/Btn_Ok");
    EXPECT_EQ(counter_.hits, 0);
    EXPECT_EQ(Tint(), button_->Colors().disabled);
    group->SetInteractable(true);
    ui_.driver.StepSeconds(0.2);
    EXPECT_EQ(Tint(), button_->Colors().normal);
    ui_.driver.Tap("/UIRoot/Btn_Ok");
    EXPECT_EQ(counter_.hits, 1);
}

TEST_F(ButtonTest, SpriteSwapShowsThePressedSpriteWhilePressed) {
    auto normal = std::make_shared<Sprite>();
    auto pressed = std::make_shared<Sprite>();
    auto* image = object_->GetComponent<Image>();
    image->SetSprite(normal);
    button_->SetTransition(SelectableTransition::SpriteSwap);
    button_->SetPressedSprite(pressed);
    ui_.Press(200, 150);
    // No extra time is stepped here: unlike the tint, the sprite changes without a fade.
    EXPECT_EQ(image->GetSprite(), pressed);
    ui_.Release(200, 150);
    EXPECT_EQ(image->GetSprite(), normal);
}

TEST_F(ButtonTest, ListenersAreKeptOncePerIdentityAndRemovedByIt) {
    // SetUp has already added this object and method; were it kept twice, the one tap below would
    // count 2 hits.
    button_->OnClick().AddListener(Callback(&counter_, &Counter::Hit));  // the same again
    ui_.driver.Tap("/UIRoot/Btn_Ok");
    EXPECT_EQ(counter_.hits, 1);
    // The callback passed here is built anew and still matches, so a caller need not keep the one
    // it added.
    EXPECT_TRUE(button_->OnClick().RemoveListener(Callback(&counter_, &Counter::Hit)));
    ui_.driver.Tap("/UIRoot/Btn_Ok");
    EXPECT_EQ(counter_.hits, 1);
}

TEST_F(ButtonTest, ListenersRunInOrderAndACloneHasNone) {
    std::vector<std::string> order;
    // Takes out the counter from SetUp, which leaves just the two lambdas below.
    button_->OnClick().RemoveAllListeners();
    button_->OnClick().AddListener([&] { order.push_back("sound"); });
    button_->OnClick().AddListener([&] { order.push_back("screen"); });
    ui_.driver.Tap("/UIRoot/Btn_Ok");
    EXPECT_EQ(order, (std::vector<std::string>{"sound", "screen"}));
    Object* copy = ui_.scene.Instantiate(*object_, ui_.root);
    // The original still has its two listeners at this point; the copy starts with none.
    EXPECT_EQ(copy->GetComponent<Button>()->OnClick().ListenerCount(), 0U);
}

TEST_F(ButtonTest, HiddenButtonsDoNotClick) {
    object_->SetActive(false);
    EXPECT_FALSE(button_->Click());
    EXPECT_EQ(counter_.hits, 0);
}

}  // namespace
}  // namespace qipan::platform
