/*
 * Checks that a Toggle keeps its value, its check graphic and its change reports in step, alone
 * and inside a ToggleGroup. Add builds a toggle under the UI root and has its listener append
 * "name:on" or "name:off" to a log shared by the toggles of one test. Because the entries keep
 * their order, the log also shows which member of a group changed first.
 */
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/ToggleGroup.h"
#include "support/UiScene.h"

namespace qipan::platform {
namespace {

class ToggleTest : public ::testing::Test {
protected:
    // A toggle at (x, 100) with a checkmark child "Check" as its on graphic.
    Toggle* Add(const std::string& name, float x) {
        Object* object = ui_.Box(name, x, 100, 150, 80);
        Object* check = ui_.Box("Check", 10, 10, 40, 40, object);
        // The check takes no pointer hits, so a tap on it reaches the toggle beneath.
        check->GetComponent<Image>()->SetRaycastTarget(false);
        auto* toggle = object->AddComponent<Toggle>();
        toggle->SetOnGraphicPath("Check");
        // The name is captured by value because the listener runs long after Add has returned.
        toggle->OnValueChanged().AddListener(
            [this, name](bool on) { log_.push_back(name + (on ? ":on" : ":off")); });
        return toggle;
    }
    // The graphic is hidden by disabling its Image, so the object can still be found by path. The
    // name must be one already given to Add, since the result of Find is used unchecked.
    bool CheckShows(const std::string& name) {
        return ui_.scene.Find("/UIRoot/" + name + "/Check")->GetComponent<Image>()->Enabled();
    }

    test::UiScene ui_;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(ToggleTest, ATapFlipsTheValueAndTheGraphic) {
    Toggle* toggle = Add("Toggle_sound", 100);
    ui_.driver.StepFrame();
    EXPECT_FALSE(CheckShows("Toggle_sound"));
    ui_.driver.Tap("/UIRoot/Toggle_sound");
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(CheckShows("Toggle_sound"));
    ui_.driver.Tap("/UIRoot/Toggle_sound");
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(CheckShows("Toggle_sound"));
    EXPECT_EQ(log_, (Log{"Toggle_sound:on", "Toggle_sound:off"}));
}

TEST_F(ToggleTest, SettingWithoutNotifyRunsNoListener) {
    Toggle* toggle = Add("Toggle_sound", 100);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    // The value is already true, so the empty log below covers both the silent setter and a set
    // that changes nothing.
    toggle->SetIsOn(true);  // no change, no report
    EXPECT_TRUE(log_.empty());
}

TEST_F(ToggleTest, AGroupSwitchesThePreviousOffBeforeTheNewOneOn) {
    auto* group = ui_.root->AddComponent<ToggleGroup>();
    Toggle* a = Add("Toggle_forbiden", 100);
    Toggle* b = Add("Toggle_noForbiden", 400);
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    // Drops the report from switching the first toggle on, leaving only what the tap causes.
    log_.clear();
    ui_.driver.Tap("/UIRoot/Toggle_noForbiden");
    EXPECT_EQ(log_, (Log{"Toggle_forbiden:off", "Toggle_noForbiden:on"}));
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
}

TEST_F(ToggleTest, TheLastToggleOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    auto* group = ui_.root->AddComponent<ToggleGroup>();
    Toggle* a = Add("Toggle_a", 100);
    a->SetGroup(group);
    a->SetIsOn(true);
    log_.clear();
    // The tap would leave the group with no toggle on, so it is ignored: no change and no report.
    ui_.driver.Tap("/UIRoot/Toggle_a");
    EXPECT_TRUE(a->IsOn());
    EXPECT_TRUE(log_.empty());

    group->SetAllowSwitchOff(true);
    ui_.driver.Tap("/UIRoot/Toggle_a");
    EXPECT_FALSE(a->IsOn());
    EXPECT_EQ(log_, (Log{"Toggle_a:off"}));
}

TEST_F(ToggleTest, JoiningAGroupByPathWhenTheToggleWakes) {
    Object* holder = ui_.root->CreateChild("Fill");
    auto* group = holder->AddComponent<ToggleGroup>();
    Toggle* a = Add("Toggle_a", 100);
    // The path starts at the toggle: up to the UI root, then down to the sibling "Fill".
    a->SetGroupPath("../Fill");
    ui_.driver.StepFrame();
    EXPECT_EQ(a->Group(), group);
    EXPECT_EQ(group->Toggles(), (std::vector<Toggle*>{a}));
}

TEST_F(ToggleTest, ADestroyedToggleLeavesItsGroup) {
    auto* group = ui_.root->AddComponent<ToggleGroup>();
    Toggle* a = Add("Toggle_a", 100);
    Toggle* b = Add("Toggle_b", 400);
    ui_.driver.StepFrame();
    a->SetGroup(group);
    b->SetGroup(group);
    a->GetObject().Destroy();
    // The group is read only after a frame, and from the Destroy call on the test no longer uses
    // the first toggle.
    ui_.driver.StepFrame();
    EXPECT_EQ(group->Toggles(), (std::vector<Toggle*>{b}));
}

TEST_F(ToggleTest, NotInteractableTogglesIgnoreTaps) {
    Toggle* toggle = Add("Toggle_a", 100);
    toggle->SetInteractable(false);
    ui_.driver.Tap("/UIRoot/Toggle_a");
    EXPECT_FALSE(toggle->IsOn());
}

}  // namespace
}  // namespace qipan::platform
