/*
 * Checks that the Escape and Back keys click the close button of the topmost screen that has a
 * usable one. The fixture puts the dispatcher on the UI root, and each close button's listener
 * records its screen's name, so closed_ tells which screens were hit and in what order.
 */
#include "platform/ui/BackKeyDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/BackKeyButton.h"
#include "platform/ui/Button.h"
#include "support/UiScene.h"

namespace qipan::platform {
namespace {

class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override { ui_.root->AddComponent<BackKeyDispatcher>(); }

    // A screen root with a full-screen panel and a close button.
    Button* Screen(const std::string& name) {
        Object* screen = ui_.Box(name, 0, 0, 720, 1280);
        Object* close = ui_.Box("Btn_Close", 600, 1160, 100, 100, screen);
        close->AddComponent<BackKeyButton>();
        auto* button = close->AddComponent<Button>();
        // The name is captured by value because the listener outlives this call.
        button->OnClick().AddListener([this, name] { closed_.push_back(name); });
        return button;
    }

    test::UiScene ui_;
    std::vector<std::string> closed_;
};

TEST_F(BackKeyTest, EscapeAndBackClickTheCloseControlOfTheScreenOnTop) {
    Screen("MenuUI");
    Screen("SettingUI");
    ui_.driver.PressKey(KeyCode::Escape);
    EXPECT_EQ(closed_, (std::vector<std::string>{"SettingUI"}));
    // The listener only records the click and hides nothing, so the test hides the upper screen
    // itself to leave MenuUI on top for the next key.
    ui_.scene.Find("/UIRoot/SettingUI")->SetActive(false);
    ui_.driver.PressKey(KeyCode::Back);
    EXPECT_EQ(closed_, (std::vector<std::string>{"SettingUI", "MenuUI"}));
}

TEST_F(BackKeyTest, ACloseControlThatIsNotInteractableIsPassedOver) {
    Screen("MenuUI");
    Button* top = Screen("GameOverUI");
    top->SetInteractable(false);
    ui_.driver.PressKey(KeyCode::Escape);
    EXPECT_EQ(closed_, (std::vector<std::string>{"MenuUI"}));
}

TEST_F(BackKeyTest, NothingHappensWithoutACloseControl) {
    ui_.Box("Board", 0, 0, 720, 1280);
    ui_.driver.PressKey(KeyCode::Escape);
    EXPECT_TRUE(closed_.empty());
    EXPECT_EQ(BackKeyDispatcher::CurrentCloseButton(ui_.scene), nullptr);
}

}  // namespace
}  // namespace qipan::platform
