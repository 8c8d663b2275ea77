/*
 * Checks a drop-down control by driving a small scene with taps and key presses, as a user would.
 * The fixture builds the boxes, adds the control with three options and records each reported
 * change. The tests then compare the chosen value, the caption, the open list and the recorded
 * changes. Together they separate moving the highlight from choosing a value, and a user's choice
 * from changes made to the options by code.
 */
#include "platform/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/UiScene.h"

namespace qipan::platform {
namespace {

// A drop-down of three options at the top of the canvas, its list below it
// with a window-wide blocker, and a button-sized box elsewhere.
class DropdownTest : public ::testing::Test {
protected:
    // The child boxes are in place before the Dropdown component is added. The listener comes
    // after the options, so filling the list cannot leave entries in the record, and the closing
    // frame lets the scene settle before a test acts.
    void SetUp() override {
        Object* object = ui_.Box("Drop", 100, 1000, 300, 60);
        Label(ui_.Box("Label", 0, 0, 300, 60, object));
        Object* list = ui_.Box("Template", 0, -60, 300, 60, object);
        ui_.Box("Blocker", -1000, -2000, 4000, 4000, list);
        Object* content = ui_.Box("Content", 0, 0, 300, 60, list);
        Object* item = ui_.Box("Item", 0, 0, 300, 60, content);
        Label(ui_.Box("Label", 0, 0, 300, 60, item));
        ui_.Box("Highlight", 0, 0, 10, 10, item);
        ui_.Box("Checkmark", 290, 0, 10, 10, item);
        ui_.Box("Elsewhere", 100, 100, 200, 100);
        drop_ = object->AddComponent<Dropdown>();
        drop_->AddOptions({"1", "2", "3"});
        drop_->OnValueChanged().AddListener([this](int v) { changed_.push_back(v); });
        ui_.driver.StepFrame();
    }
    // Swaps the box's Image for a Text, so the object can show a caption.
    static void Label(Object* object) {
        object->RemoveComponent<Image>();
        object->AddComponent<Text>();
    }
    // The result is dereferenced unchecked, so the label must exist at this path.
    std::string Caption() { return *ui_.driver.ReadText("/UIRoot/Drop/Label"); }
    // Gives null for an index past the last option, which the tests use to find the end of the
    // list.
    Object* Item(int i) { return drop_->ItemObject(i); }
    void Key(KeyCode key) { ui_.driver.PressKey(key); }

    // Declared before the scene, so it is destroyed after it and the listener's target outlives
    // the control.
    std::vector<int> changed_;
    test::UiScene ui_;
    Dropdown* drop_ = nullptr;
};

TEST_F(DropdownTest, ClosedItShowsTheChosenOptionAndNoList) {
    EXPECT_EQ(drop_->Value(), 0);
    EXPECT_EQ(Caption(), "1");
    EXPECT_FALSE(drop_->IsExpanded());
    EXPECT_FALSE(ui_.scene.Find("/UIRoot/Drop/Template")->ActiveInHierarchy());
}

TEST_F(DropdownTest, AClickOpensTheListAndAClickOnAnItemPicksIt) {
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/Drop"));
    ASSERT_TRUE(drop_->IsExpanded());
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Item(i), nullptr);
        EXPECT_EQ(Item(i)->Find("Label")->GetComponent<Text>()->GetText(), std::to_string(i + 1));
    }
    EXPECT_EQ(Item(3), nullptr);
    // The mark sits on the current value, 0, and not on the other items.
    EXPECT_TRUE(Item(0)->Find("Checkmark")->ActiveSelf());
    EXPECT_FALSE(Item(2)->Find("Checkmark")->ActiveSelf());
    // The items stack downwards, one item height apart.
    EXPECT_FLOAT_EQ(
        Item(0)->GetRectTransform()->WorldRect().y - Item(2)->GetRectTransform()->WorldRect().y,
        120.0F);
    // The item is tapped by its own path, as its object belongs to the open list and is not one
    // the fixture built by name.
    ASSERT_TRUE(ui_.driver.Tap(Item(2)->Path()));
    EXPECT_FALSE(drop_->IsExpanded());
    EXPECT_EQ(drop_->Value(), 2);
    EXPECT_EQ(Caption(), "3");
    // One pick must be reported once, with the new index and not the option's text, "3".
    EXPECT_EQ(changed_, std::vector<int>{2});
}

TEST_F(DropdownTest, AClickBesideTheItemsClosesTheListUnchanged) {
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/Drop"));
    // The blocker of the open list spans the window and this box with it. The press must close the
    // list without choosing, so the value stays 0 and nothing is recorded.
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/Elsewhere"));
    EXPECT_FALSE(drop_->IsExpanded());
    EXPECT_EQ(drop_->Value(), 0);
    EXPECT_TRUE(changed_.empty());
}

TEST_F(DropdownTest, KeysReachItOnlyAfterAClickOnIt) {
    // The control has not been clicked yet, so the key must not reach it.
    Key(KeyCode::Down);
    EXPECT_EQ(drop_->Value(), 0);
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/Drop"));
    // Open: the keys move the highlight, Enter picks it.
    Key(KeyCode::Down);
    Key(KeyCode::Down);
    Key(KeyCode::Down);
    // Three presses end on index 2, the last item, and do not wrap round to the first. The value
    // checked below is still 0, since moving the highlight chooses nothing.
    EXPECT_EQ(drop_->Highlighted(), 2);
    EXPECT_TRUE(Item(2)->Find("Highlight")->ActiveSelf());
    EXPECT_FALSE(Item(0)->Find("Highlight")->ActiveSelf());
    EXPECT_EQ(drop_->Value(), 0);
    Key(KeyCode::Enter);
    EXPECT_FALSE(drop_->IsExpanded());
    EXPECT_EQ(drop_->Value(), 2);
    // Closed: each key is a change, held at the ends.
    Key(KeyCode::Up);
    EXPECT_EQ(drop_->Value(), 1);
    Key(KeyCode::Up);
    Key(KeyCode::Up);
    EXPECT_EQ(drop_->Value(), 0);
    // Enter gave 2, then the first two presses of Up gave 1 and 0. The third Up found the value
    // already at the start, so it was not reported.
    EXPECT_EQ(changed_, (std::vector<int>{2, 1, 0}));
    // Enter opens, Escape closes.
    Key(KeyCode::Enter);
    EXPECT_TRUE(drop_->IsExpanded());
    Key(KeyCode::Escape);
    EXPECT_FALSE(drop_->IsExpanded());
    // A press elsewhere takes the keys away.
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/Elsewhere"));
    Key(KeyCode::Down);
    EXPECT_EQ(drop_->Value(), 0);
    EXPECT_FALSE(drop_->HasKeyFocus());
}

TEST_F(DropdownTest, ClearedItHasNoValueAndOpensEmpty) {
    drop_->ClearOptions();
    EXPECT_EQ(drop_->Value(), -1);
    EXPECT_EQ(Caption(), "");
    // With no options every index is out of range, so the call is ignored and the value stays -1.
    drop_->SetValue(4);
    EXPECT_EQ(drop_->Value(), -1);
    ASSERT_TRUE(ui_.driver.Tap("/UIRoot/Drop"));
    EXPECT_EQ(Item(0), nullptr);
    // The list is open at this point, and the new option must show up in it at once. It also
    // becomes the value, as index 0.
    drop_->AddOption("8");
    EXPECT_EQ(drop_->Value(), 0);
    EXPECT_EQ(Caption(), "8");
    ASSERT_NE(Item(0), nullptr);
    // Clearing and refilling moved the value from 0 to -1 and back without a report, so listeners
    // cannot rely on the event to follow changes to the options.
    EXPECT_TRUE(changed_.empty());
}

TEST_F(DropdownTest, AnInactiveControlIgnoresClicksAndKeys) {
    drop_->SetInteractable(false);
    // The result of the tap is left unchecked; what counts is that neither the tap nor the key
    // changes the control.
    ui_.driver.Tap("/UIRoot/Drop");
    Key(KeyCode::Down);
    EXPECT_FALSE(drop_->IsExpanded());
    EXPECT_EQ(drop_->Value(), 0);
}

}  // namespace
}  // namespace qipan::platform
