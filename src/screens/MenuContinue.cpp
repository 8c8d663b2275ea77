/*
 * Fits the Continue button into a menu's column of mode buttons and resumes the saved game. Bind
 * records where the template put each mode button, and Refresh then either restores those places
 * or spreads Continue and the modes over the span given to Bind. Bind therefore has to run before
 * a Refresh moves anything, or the moved layout would be taken for the template's. Detail words
 * the second line from the saved header and move count, and Continue swaps the menu for the game
 * screen.
 */
#include "screens/MenuContinue.h"

#include <algorithm>

#include "Config/ConfigManager.h"
#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "platform/core/RectTransform.h"
#include "platform/log/Logger.h"
#include "platform/ui/Text.h"
#include "screens/GameFileActions.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"

namespace qipan {

namespace {

// The tallest a button of the column gets, as the template draws them.
constexpr float kMaxHeight = 112.0F;

}  // namespace

void MenuContinue::Bind(platform::Object* grid, const std::vector<const char*>& modes, float top,
                        float bottom) {
    top_ = top;
    bottom_ = bottom;
    // Cleared before the null check, so a second Bind never doubles the slots and a missing grid
    // leaves none.
    modes_.clear();
    if (grid == nullptr) {
        return;
    }
    continue_ = platform::WeakRef<platform::Object>(grid->Find("Continue"));
    detail_ = platform::WeakRef<platform::Object>(grid->Find("Continue/Detail"));
    for (const char* name : modes) {
        platform::Object* object = grid->Find(name);
        platform::RectTransform* rect = object != nullptr ? object->GetRectTransform() : nullptr;
        // A mode the grid lacks, or one without a rect, gets no slot and takes no room in the
        // column.
        if (rect == nullptr) {
            continue;
        }
        modes_.push_back({platform::WeakRef<platform::Object>(object), rect->AnchoredPosition(),
                          rect->SizeDelta()});
    }
}

void MenuContinue::Refresh() {
    platform::Object* button = continue_.Get();
    if (button == nullptr) {
        return;
    }
    GameLogic* logic = GameLogic::Instance();
    // Asked afresh on each Refresh; without game logic the result is empty and the button hides as
    // if nothing were saved.
    const std::optional<SavedGame> saved =
        logic != nullptr ? logic->GameToContinue() : std::nullopt;
    const bool show = saved.has_value();
    button->SetActive(show);
    if (platform::Object* detail = detail_.Get(); detail != nullptr && saved) {
        if (auto* text = detail->GetComponent<platform::Text>()) {
            text->SetText(Detail(*saved));
        }
    }
    // Undoes an earlier spread: position and size both go back to the values recorded by Bind.
    if (!show) {
        for (const Slot& slot : modes_) {
            if (platform::Object* object = slot.object.Get()) {
                object->GetRectTransform()->SetAnchoredPosition(slot.position);
                object->GetRectTransform()->SetSizeDelta(slot.size);
            }
        }
        return;
    }
    // Continue and the modes share the span evenly: equal gaps above,
    // between and below the buttons.
    std::vector<platform::Object*> column{button};
    for (const Slot& slot : modes_) {
        if (platform::Object* object = slot.object.Get()) {
            column.push_back(object);
        }
    }
    // Continue is already in the column, so n is at least 1 and the divisions below hold.
    const auto n = static_cast<float>(column.size());
    const float span = top_ - bottom_;
    // The factor 1.25 keeps a fifth of the span for gaps. With top 120, bottom -344 and four
    // buttons, the span is 464, the height 92.8 and the gap 92.8 / 5 = 18.56; the centres fall at
    // 55.04, -56.32, -167.68 and -279.04.
    const float height = std::min(kMaxHeight, span / (n * 1.25F));
    const float gap = (span - n * height) / (n + 1.0F);
    float y = top_ - gap - height / 2.0F;
    for (platform::Object* object : column) {
        platform::RectTransform* rect = object->GetRectTransform();
        if (rect == nullptr) {
            continue;
        }
        // Only y and height change; each button keeps its own x and width.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        rect->SetSizeDelta({rect->SizeDelta().x, height});
        y -= height + gap;
    }
}

std::string MenuContinue::Detail(const SavedGame& game) {
    const std::size_t moves = game.moves.size();
    if (game.header.mode == GameModel::AI) {
        // The strength as the level screen names it ("Amateur"), else its number.
        std::string level = std::to_string(game.header.level);
        const auto& levels = ConfigManager::Instance().AILevelData;
        if (const auto row = levels != nullptr ? levels->GetData(game.header.level) : nullptr) {
            PlayerData* data = PlayerData::Instance();
            level = row->Name(data != nullptr ? data->CurrentLanguage() : EAppLanguage::Chinese);
        }
        // One move has its own string row; zero moves take the plural row with the number 0.
        return moves == 1 ? GameFileActions::Format(kComputerOneMove, {level})
                          : GameFileActions::Format(kComputerMoves, {level, std::to_string(moves)});
    }
    return moves == 1 ? ScreenNav::Text(kTwoPlayersOneMove)
                      : GameFileActions::Format(kTwoPlayersMoves, {std::to_string(moves)});
}

bool MenuContinue::Continue(const char* screen) {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return false;
    }
    UIManager& screens = UIManager::Instance();
    // Checked before the menu closes, so this refusal leaves the screen untouched.
    if (!logic->HasSavedGame()) {
        platform::Log::Warning("Menu: there is no saved game to continue");
        return false;
    }
    // The menu closes before the game is restored; if that fails it is shown again, and GameUI
    // opens only on success.
    screens.CloseGameUI(screen);
    if (!logic->ContinueGame()) {
        screens.ShowGameUI(screen);
        return false;
    }
    screens.ShowGameUI("GameUI");
    return true;
}

}  // namespace qipan
