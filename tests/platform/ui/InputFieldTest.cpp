/*
 * Checks a text field from the tap that focuses it, through typing and editing keys, to the end of
 * the edit, along with its hold on the host that supplies text. The fixture builds the field with
 * a text and a placeholder child, sets a recording host on the scene and collects the field's
 * events in vectors. Typed text reaches a field only while it has the focus, so tests tap first,
 * then type, and read back the field, its children and the host's calls.
 */
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/RecordingTextInputHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/UiScene.h"

namespace qipan::platform {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Object* object = ui_.Box("InputField", 100, 600, 400, 80);
        Object* text = ui_.Box("Text", 10, 0, 380, 80, object);
        text->RemoveComponent<Image>();
        text->AddComponent<Text>();
        Object* placeholder = ui_.Box("Placeholder", 10, 0, 380, 80, object);
        placeholder->RemoveComponent<Image>();
        placeholder->AddComponent<Text>()->SetText("关卡号");
        // A place to tap outside the field: it ends at y 200, and the field begins at 600.
        ui_.Box("Elsewhere", 100, 100, 200, 100);
        ui_.scene.SetTextInputHost(&host_);
        // Added last, when the children and the host are in place. Nothing here hands the two
        // children to the field, so it has to find them under its object by itself.
        field_ = object->AddComponent<InputField>();
        field_->OnValueChanged().AddListener(
            [this](const std::string& t) { changed_.push_back(t); });
        field_->OnEndEdit().AddListener([this](const std::string& t) { ended_.push_back(t); });
        ui_.driver.StepFrame();
    }
    std::string Shown() { return *ui_.driver.ReadText("/UIRoot/InputField/Text"); }
    bool PlaceholderShows() {
        // Reads the switch of the Text component, not whether the placeholder object is active.
        return ui_.scene.Find("/UIRoot/InputField/Placeholder")->GetComponent<Text>()->Enabled();
    }
    void Key(KeyCode key) { ui_.driver.PressKey(key); }

    // The records come before the scene: a focused field ends its edit when
    // the scene is torn down, and its listeners still write to them then.
    std::vector<std::string> changed_;
    std::vector<std::string> ended_;
    // The scene is given this object's address, and a focused field stops the host when it goes,
    // so the host has to outlive the scene as well.
    RecordingTextInputHost host_;
    test::UiScene ui_;
    InputField* field_ = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(InputFieldTest, TypingNeedsFocusWhichATapGives) {
    ui_.driver.TypeText("12");
    EXPECT_EQ(field_->GetText(), "");
    EXPECT_TRUE(PlaceholderShows());
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/InputField"));
    EXPECT_TRUE(field_->IsFocused());
    ui_.driver.TypeText("12");
    ui_.driver.TypeText("棋");
    EXPECT_EQ(field_->GetText(), "12棋");
    EXPECT_EQ(Shown(), "12棋");
    EXPECT_FALSE(PlaceholderShows());
    // One event for each TypeText call that changed the text, not one per character, and none for
    // the typing before the tap.
    EXPECT_EQ(changed_, (Texts{"12", "12棋"}));
}

TEST_F(InputFieldTest, EditingKeysWorkAtTheCaret) {
    ui_.driver.Tap("/UIRoot/InputField");
    ui_.driver.TypeText("abc");
    // The caret stood behind c; it now stands between b and c, which is why Backspace takes b.
    Key(KeyCode::Left);
    Key(KeyCode::Backspace);  // removes b
    EXPECT_EQ(field_->GetText(), "ac");
    Key(KeyCode::Home);
    Key(KeyCode::Delete);  // removes a
    EXPECT_EQ(field_->GetText(), "c");
    ui_.driver.TypeText("棋");
    EXPECT_EQ(field_->GetText(), "棋c");
    // The caret counts characters: 棋 takes three bytes in UTF-8, yet the caret behind it is at 1.
    EXPECT_EQ(field_->CaretPosition(), 1);
    Key(KeyCode::End);
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);  // nothing left to remove
    EXPECT_EQ(field_->GetText(), "");
    EXPECT_TRUE(PlaceholderShows());
}

TEST_F(InputFieldTest, EnterOrAPressElsewhereEndsTheEdit) {
    ui_.driver.Tap("/UIRoot/InputField");
    ui_.driver.TypeText("20007");
    Key(KeyCode::Enter);
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(ended_, (Texts{"20007"}));
    ui_.driver.TypeText("9");
    EXPECT_EQ(field_->GetText(), "20007");

    ui_.driver.Tap("/UIRoot/InputField");
    ui_.driver.Tap("/UIRoot/Elsewhere");
    EXPECT_FALSE(field_->IsFocused());
    // The second edit changed nothing and is reported all the same: the event marks the end of an
    // edit, not a new text.
    EXPECT_EQ(ended_, (Texts{"20007", "20007"}));
}

TEST_F(InputFieldTest, IntegerContentTakesDigitsAndOneLeadingMinus) {
    field_->SetContentType(InputContentType::IntegerNumber);
    ui_.driver.Tap("/UIRoot/InputField");
    // Unfit characters are dropped one by one and the rest is kept: the minus is not in front and
    // a is no digit, which leaves 123.
    ui_.driver.TypeText("1-2a3");
    EXPECT_EQ(field_->GetText(), "123");
    Key(KeyCode::Home);
    ui_.driver.TypeText("-");
    // Refused, as the text already has its sign.
    ui_.driver.TypeText("-");
    EXPECT_EQ(field_->GetText(), "-123");
    Key(KeyCode::Home);
    ui_.driver.TypeText("5");  // nothing goes before the sign
    EXPECT_EQ(field_->GetText(), "-123");
    // Text set from code passes the same filter: the minus in 4-5 is dropped, while in -4-5 only
    // the first one stays.
    field_->SetText("4-5");
    EXPECT_EQ(field_->GetText(), "45");
    field_->SetText("-4-5");
    EXPECT_EQ(field_->GetText(), "-45");
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
    field_->SetCharacterLimit(3);
    ui_.driver.Tap("/UIRoot/InputField");
    // Four characters, twelve bytes in UTF-8. Input over the limit is cut to what fits and not
    // refused as a whole.
    ui_.driver.TypeText("楚河汉界");
    EXPECT_EQ(field_->GetText(), "楚河汉");
    field_->SetText("abcdef");
    EXPECT_EQ(field_->GetText(), "abc");
}

TEST_F(InputFieldTest, TheCaretBlinksOnlyWhileFocused) {
    auto* text = ui_.scene.Find("/UIRoot/InputField/Text")->GetComponent<Text>();
    // A negative position means that no caret is shown.
    EXPECT_LT(text->Caret(), 0);
    ui_.driver.Tap("/UIRoot/InputField");
    ui_.driver.TypeText("ab");
    EXPECT_EQ(text->Caret(), 2);
    ui_.driver.StepSeconds(0.5);  // the off half of the blink
    EXPECT_LT(text->Caret(), 0);
    // 0.5 + 0.4 = 0.9 s after the typing the caret is in its next visible phase, at the same place
    // as before.
    ui_.driver.StepSeconds(0.4);
    EXPECT_EQ(text->Caret(), 2);
    Key(KeyCode::Enter);
    EXPECT_LT(text->Caret(), 0);
}

using Calls = std::vector<RecordingTextInputHost::Call>;
constexpr auto kStart = RecordingTextInputHost::Call::Start;
constexpr auto kStop = RecordingTextInputHost::Call::Stop;

TEST_F(InputFieldTest, TheHostTakesTextOnlyWhileTheFieldIsFocused) {
    EXPECT_TRUE(host_.Calls().empty());
    ui_.driver.Tap("/UIRoot/InputField");
    EXPECT_TRUE(host_.Active());
    ui_.driver.Tap("/UIRoot/InputField");  // already focused: no second start
    EXPECT_EQ(host_.Calls(), (Calls{kStart}));
    Key(KeyCode::Enter);
    EXPECT_FALSE(host_.Active());
    ui_.driver.Tap("/UIRoot/InputField");
    ui_.driver.Tap("/UIRoot/Elsewhere");
    // Each stretch of focus makes one start and one stop, whether Enter or a tap elsewhere ended
    // it.
    EXPECT_EQ(host_.Calls(), (Calls{kStart, kStop, kStart, kStop}));
}

TEST_F(InputFieldTest, MovingTheFocusToAnotherFieldKeepsTheHostTakingText) {
    Object* other = ui_.Box("Other", 100, 300, 400, 80);
    // This field has no text or placeholder child, and taking the focus works without them.
    auto* second = other->AddComponent<InputField>();
    ui_.driver.StepFrame();
    ui_.driver.Tap("/UIRoot/InputField");
    // Both fields focused for a moment, then the first one lets go: the host
    // is not stopped while the second one still takes text.
    second->ActivateInputField();
    field_->DeactivateInputField();
    EXPECT_TRUE(host_.Active());
    EXPECT_EQ(host_.Calls(), (Calls{kStart}));
    // The last focused field lets go, and only now is the host stopped.
    second->DeactivateInputField();
    EXPECT_EQ(host_.Calls(), (Calls{kStart, kStop}));
}

TEST_F(InputFieldTest, AFocusedFieldThatGoesStopsTheHost) {
    ui_.driver.Tap("/UIRoot/InputField");
    ASSERT_TRUE(host_.Active());
    // Hiding the object has to end the focus too, or the host would go on taking text for a field
    // that nobody can see.
    ui_.scene.Find("/UIRoot/InputField")->SetActive(false);
    EXPECT_FALSE(host_.Active());
    EXPECT_EQ(ui_.scene.FocusedTextFields(), 0);
}

}  // namespace
}  // namespace qipan::platform
