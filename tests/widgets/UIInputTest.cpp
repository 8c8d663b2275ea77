/*
 * Checks how UIInput writes and reads text on an object, whether it has an input field, is a plain
 * text or merely has a child text, and how the focus ring follows editing. The fixture builds one
 * field with its ring and a second box to press. Typing needs a tap first to give the field focus,
 * while SetTextOf works without focus.
 */
#include "widgets/UIInput.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/UiScene.h"
#include "widgets/UIInputFocus.h"

namespace qipan {
namespace {

// The menus' level-number box: an InputField with its Text, a placeholder
// and the focus ring "Focus", next to another control to press.
class UIInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        field_ = ui_.Box("InputField", 100, 600, 400, 80);
        ring_ = ui_.Box("Focus", 0, 0, 400, 80, field_)->GetComponent<platform::Image>();
        platform::Object* text = ui_.Box("Text", 10, 0, 380, 80, field_);
        // Box gives each object an Image, which is where ring_ comes from, so it is taken off
        // before the Text goes on.
        text->RemoveComponent<platform::Image>();
        text->AddComponent<platform::Text>();
        platform::Object* placeholder = ui_.Box("Placeholder", 10, 0, 380, 80, field_);
        placeholder->RemoveComponent<platform::Image>();
        placeholder->AddComponent<platform::Text>()->SetText("请输入关卡编号");
        ui_.Box("Elsewhere", 100, 100, 200, 100);
        input_ = field_->AddComponent<platform::InputField>();
        field_->AddComponent<UIInputFocus>();
        ui_.driver.StepFrame();
    }
    // Reads what the Text object displays, separately from the field's stored text. The object
    // must exist, as the result is dereferenced unchecked.
    std::string Shown() { return *ui_.driver.ReadText("/UIRoot/InputField/Text"); }

    test::UiScene ui_;
    platform::Object* field_ = nullptr;
    platform::Image* ring_ = nullptr;
    platform::InputField* input_ = nullptr;
};

TEST_F(UIInputTest, TextGivenToAFieldStaysAndIsWhatIsRead) {
    ASSERT_TRUE(UIInput::SetTextOf(field_, "12a"));
    ui_.driver.StepFrames(3);
    // The field keeps the text (no number filter: the entry itself refuses
    // what is not a number) and shows it in its Text.
    EXPECT_EQ(input_->GetText(), "12a");
    EXPECT_EQ(Shown(), "12a");
    EXPECT_EQ(UIInput::TextOf(field_), "12a");
    EXPECT_FALSE(input_->IsFocused());
}

TEST_F(UIInputTest, TypedTextIsWhatIsRead) {
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/InputField"));
    ui_.driver.TypeText("99999");
    EXPECT_EQ(UIInput::TextOf(field_), "99999");
}

// Each tap is followed by a frame before the ring is read, so that the ring can catch up with the
// change of focus.
TEST_F(UIInputTest, TheRingShowsExactlyWhileTheFieldIsEdited) {
    EXPECT_FALSE(ring_->Enabled());
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/InputField"));
    ui_.driver.StepFrame();
    EXPECT_TRUE(ring_->Enabled());
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/Elsewhere"));
    ui_.driver.StepFrame();
    EXPECT_FALSE(input_->IsFocused());
    EXPECT_FALSE(ring_->Enabled());
}

TEST(UIInput, APlainTextOrItsChildTakesTextWithoutAField) {
    test::UiScene ui;
    platform::Object* label = ui.Box("Label", 0, 0, 100, 40);
    label->RemoveComponent<platform::Image>();
    label->AddComponent<platform::Text>();
    platform::Object* box = ui.Box("Box", 0, 100, 100, 40);
    platform::Object* child = ui.Box("Text", 0, 0, 100, 40, box);
    child->RemoveComponent<platform::Image>();
    child->AddComponent<platform::Text>();
    platform::Object* bare = ui.Box("Bare", 0, 200, 100, 40);

    EXPECT_TRUE(UIInput::SetTextOf(label, "7"));
    EXPECT_TRUE(UIInput::SetTextOf(box, "8"));
    // With neither a field nor a text to be found, writing reports false, and reading gives an
    // empty string, as it does for a null object.
    EXPECT_FALSE(UIInput::SetTextOf(bare, "9"));
    EXPECT_EQ(UIInput::TextOf(label), "7");
    EXPECT_EQ(UIInput::TextOf(box), "8");
    EXPECT_EQ(UIInput::TextOf(bare), "");
    EXPECT_EQ(UIInput::TextOf(nullptr), "");
}

}  // namespace
}  // namespace qipan
