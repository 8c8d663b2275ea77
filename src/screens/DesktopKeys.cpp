/*
 * Turns key presses into clicks on the visible controls and moves of the board cursor. OnKeyDown
 * filters in a fixed order: the press phase, a focused text field, the help keys, a message box on
 * top, and last the game screen. Game shortcuts go through ClickOn, which finds a button by path
 * and refuses one that is not usable, while the remaining keys go to OnBoard.
 */
#include "screens/DesktopKeys.h"

#include "board/BoardKeyCursor.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "screens/GameUI.h"
#include "screens/HintMessageBoxUI.h"
#include "screens/KeyHelpUI.h"
#include "screens/UIManager.h"

namespace qipan {

namespace {

// The shortcut keys that also type a character. F1 is not among them, so the key help can be
// opened while a text field has the focus.
bool IsLetterKey(platform::KeyCode key) {
    return key == platform::KeyCode::H || key == platform::KeyCode::N ||
           key == platform::KeyCode::Z || key == platform::KeyCode::Question;
}

// The screen a person sees on top, the passing hints left aside.
std::string TopScreen() {
    // Without leaving the hints out, a passing hint would count as the top screen and block the
    // shortcuts until it was gone.
    return UIManager::Instance().TopScreen({"HintUI"});
}

}  // namespace

void DesktopKeys::OnKeyDown(const platform::KeyEvent& event) {
    // Other phases are dropped, so one press cannot restart the game or take back a stone a second
    // time on release.
    if (event.phase != platform::KeyPhase::Press) {
        return;
    }
    const platform::Scene* scene = GetObject().GetScene();
    if (IsLetterKey(event.key) && scene != nullptr && scene->FocusedTextFields() > 0) {
        return;
    }
    // Tested before the top screen is looked at, so the same key that opened the help also closes
    // it while it covers the game.
    if (event.key == platform::KeyCode::F1 || event.key == platform::KeyCode::Question) {
        ToggleHelp();
        return;
    }
    const std::string top = TopScreen();
    if (top == HintMessageBoxUI::NAME) {
        // Enter answers a message box with its confirming button, as Escape
        // answers it with its closing one.
        if (event.key == platform::KeyCode::Enter && !ClickOn(top, kSure)) {
            ClickOn(top, kYes);
        }
        // Returns for every key, so nothing reaches the game behind an open message box.
        return;
    }
    if (top != GameUI::NAME) {
        return;
    }
    switch (event.key) {
        case platform::KeyCode::Z:
            if (event.control) {
                ClickOnGameScreen(kTakeBack);
            }
            // Plain Z ends here and does not fall through to the board; the same holds for plain N
            // and for Ctrl+H.
            return;
        case platform::KeyCode::N:
            if (event.control) {
                ClickOnGameScreen(kRestart);
            }
            return;
        case platform::KeyCode::H:
            if (!event.control) {
                ClickOnGameScreen(kHint);
            }
            return;
        default:
            OnBoard(event);
            return;
    }
}

void DesktopKeys::ToggleHelp() {
    UIManager& screens = UIManager::Instance();
    if (screens.IsTheUIShowing(KeyHelpUI::NAME)) {
        screens.CloseGameUI(KeyHelpUI::NAME);
    } else {
        screens.ShowGameUI(KeyHelpUI::NAME);
    }
}

bool DesktopKeys::ClickOnGameScreen(std::string_view path) {
    return ClickOn(GameUI::NAME, path);
}

bool DesktopKeys::ClickOn(std::string_view screen, std::string_view path) {
    platform::Object* view = UIManager::Instance().GetView(screen);
    platform::Object* control = view != nullptr ? view->Find(path) : nullptr;
    platform::Button* button =
        control != nullptr ? control->GetComponent<platform::Button>() : nullptr;
    // Holds a shortcut to the rules of a mouse click: a missing, hidden or disabled button gives
    // false, which the Enter case uses to go on from kSure to kYes.
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) {
        return false;
    }
    return button->Click();
}

bool DesktopKeys::OnBoard(const platform::KeyEvent& event) {
    platform::Scene* scene = GetObject().GetScene();
    BoardKeyCursor* cursor = scene != nullptr ? scene->FindComponent<BoardKeyCursor>() : nullptr;
    if (cursor == nullptr) {
        return false;
    }
    switch (event.key) {
        case platform::KeyCode::Left:
            // Columns grow to the right and rows downwards, so Left is (-1, 0) and Up is (0, -1).
            cursor->Move(-1, 0);
            return true;
        case platform::KeyCode::Right:
            cursor->Move(1, 0);
            return true;
        case platform::KeyCode::Up:
            cursor->Move(0, -1);
            return true;
        case platform::KeyCode::Down:
            cursor->Move(0, 1);
            return true;
        case platform::KeyCode::Enter:
            return cursor->Press();
        default:
            return false;
    }
}

}  // namespace qipan
