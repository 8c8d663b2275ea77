/*
 * Lets the player pick a computer strength and who moves first, then starts the game. OnInitialize
 * binds the controls and clones one list item per row of the level table; OnShow puts the stored
 * choices back on the toggles. The chosen level lives in GameLogic while the screen is open, and
 * StoreChoices copies it from there to the player store. The buttons that leave the screen
 * therefore store first, before they close it or enter another game.
 */
#include "screens/ModelAIUI.h"

#include <algorithm>

#include "Config/ConfigManager.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "media/CommonFunction.h"
#include "platform/core/RectTransform.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/BoardFrame.h"
#include "widgets/ButtonListen.h"

namespace qipan {

void ModelAIUI::OnInitialize(platform::Object* uiRoot) {
    ModelAIUIBase::OnInitialize(uiRoot);
    BindingBtnEvent();
    if (platform::Toggle* player = Toggle_playerItem.Get()) {
        // Both first-move toggles share one group, so choosing one side releases the other.
        player->SetGroup(ToggleGroup_FstGrid.Get());
    }
    if (platform::Toggle* ai = Toggle_aiItem.Get()) {
        ai->SetGroup(ToggleGroup_FstGrid.Get());
    }

    BoardFrame::CoverBoard(Gobj_CenterSize.Get());
    // Reads the grid's size to lay out the items, so whatever resizes the grid has to come before
    // it.
    BuildItems();
}

void ModelAIUI::OnShow(const MessageContent&) {
    RestoreChoices();
}

void ModelAIUI::RestoreChoices() {
    PlayerData* data = PlayerData::Instance();
    if (data == nullptr) {
        return;
    }
    const GameType game = data->CurrentGameType();
    // The key is separate for each game, and level 1 is used when none is stored.
    const std::int32_t level =
        data->Store().GetInt(PrefKeys::Game(game, PrefKeys::kAILevelChoice), 1);
    for (const auto& ref : items_) {
        AILeveItem* item = ref.Get();
        platform::Toggle* toggle = item != nullptr ? item->GetToggle() : nullptr;
        // Rows are matched by table ID, not by position. If no row has the stored ID, no toggle is
        // touched and GameLogic keeps the level it had.
        if (toggle != nullptr && item->Data() != nullptr &&
            static_cast<std::int32_t>(item->Data()->ID) == level) {
            toggle->SetIsOn(true);
            if (GameLogic* logic = GameLogic::Instance()) {
                // Told directly as well, so GameLogic has the level even if the toggle was already
                // on and reports no change.
                logic->ModelAILevel(item->Data()->ID);
            }
        }
    }
    const bool playerFirst =
        data->Store().GetInt(PrefKeys::Game(game, PrefKeys::kPlayerFirst), 1) == 1;
    platform::Toggle* first = playerFirst ? Toggle_playerItem.Get() : Toggle_aiItem.Get();
    if (first != nullptr) {
        first->SetIsOn(true);
    }
}

void ModelAIUI::StoreChoices() {
    PlayerData* data = PlayerData::Instance();
    const GameLogic* logic = GameLogic::Instance();
    if (data == nullptr || logic == nullptr) {
        return;
    }
    const GameType game = data->CurrentGameType();
    // The level comes from GameLogic, not from the toggles, so this must run before a new game is
    // entered.
    data->Store().SetInt(PrefKeys::Game(game, PrefKeys::kAILevelChoice),
                         static_cast<std::int32_t>(logic->ModelAILevel()));
    const platform::Toggle* player = Toggle_playerItem.Get();
    // A missing toggle stores 1, the same default that RestoreChoices falls back on.
    data->Store().SetInt(PrefKeys::Game(game, PrefKeys::kPlayerFirst),
                         player == nullptr || player->IsOn() ? 1 : 0);
}

void ModelAIUI::BindingBtnEvent() {
    ListenClick(Btn_startGame, [this] { BtnEvnt_startGame(); });
    ListenClick(Btn_AI, [this] { BtnEvnt_AI(); });
    ListenClick(Btn_Double, [this] { BtnEvnt_Double(); });
    ListenClick(Btn_Level, [this] { BtnEvnt_Level(); });
    ListenClick(Btn_Close, [this] { BtnEvnt_Close(); });
}

void ModelAIUI::BuildItems() {
    platform::Object* grid = Gobj_Grid.Get();
    platform::Object* original = Gobj_AILeveItem.Get();
    const auto& table = ConfigManager::Instance().AILevelData;
    if (grid == nullptr || original == nullptr || table == nullptr) {
        return;
    }
    // The template item serves only as the source of the copies; it stays hidden and each copy is
    // switched on below.
    original->SetActive(false);
    const auto& rows = table->GetDataList();
    // Two columns; the rows share the grid's height.
    const platform::RectTransform* gridRect = grid->GetRectTransform();
    const float width = gridRect != nullptr ? gridRect->Size().x : 600.0F;
    const float height = gridRect != nullptr ? gridRect->Size().y : 460.0F;
    const float columnWidth = width / 2.0F;
    // Rounds up, so an odd last item gets a row of its own: 5 levels make 3 rows.
    const std::size_t rowCount = (rows.size() + 1) / 2;
    // The test for zero rows keeps the unsigned subtraction from wrapping round to a huge count.
    const float gapCount = static_cast<float>(rowCount > 0 ? rowCount - 1 : 0);
    const float fitted =
        rowCount > 0 ? (height - kItemGap * gapCount) / static_cast<float>(rowCount) : 0.0F;
    // With a height of 460, 3 rows would fit at 144 each and are cut to 96, while 6 rows come out
    // at 65. With 8 rows the fit is 45.25, which is raised to 56.
    const float itemHeight = std::clamp(fitted, kItemMinHeight, kItemHeight);
    // Room left over widens the gaps up to twice their size; the rest is
    // shared above and below the list.
    float gap = kItemGap;
    if (gapCount > 0.0F) {
        const float spare = height - itemHeight * static_cast<float>(rowCount);
        // For 3 rows, 172 is left over, or 86 per gap, which is held to 28. When the minimum
        // height leaves too little, the gap still stays at 14.
        gap = std::clamp(spare / gapCount, kItemGap, 2.0F * kItemGap);
    }
    const float block = itemHeight * static_cast<float>(rowCount) + gap * gapCount;
    // A block of 344 starts at 172 and is centred. One taller than the grid starts at the grid's
    // upper edge and runs past the lower one.
    const float top = block < height ? block / 2.0F : height / 2.0F;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        AILeveItem* item = CommonFunction::InstantiateObject<AILeveItem>(original, grid);
        if (item == nullptr) {
            continue;
        }
        item->GetObject().SetName("AILeveItem" + std::to_string(rows[i]->ID));
        if (platform::RectTransform* rect = item->GetObject().GetRectTransform()) {
            const float column = static_cast<float>(i % 2);
            const std::size_t rowIndex = i / 2;
            const float row = static_cast<float>(rowIndex);
            rect->SetSizeDelta({columnWidth - kColumnGap / 2.0F, itemHeight});
            // Even indexes go left and odd ones right: a width of 600 gives x = -150 and 150. The
            // 3 rows of the example have their centres at y = 124, 0 and -124.
            rect->SetAnchoredPosition({(column - 0.5F) * columnWidth,
                                       top - itemHeight / 2.0F - row * (itemHeight + gap)});
        }
        item->GetObject().SetActive(true);
        if (platform::Toggle* toggle = item->GetToggle()) {
            toggle->SetGroup(ToggleGroup_Grid.Get());
        }
        item->SetValue(rows[i]);
        // RestoreChoices walks this list to find the stored level.
        items_.emplace_back(item);
    }
}

void ModelAIUI::BtnEvnt_startGame() {
    StoreChoices();
    UIManager::Instance().CloseGameUI(NAME);
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    const platform::Toggle* player = Toggle_playerItem.Get();
    // Whoever moves first plays black; the side is set before EnterGame starts the game.
    logic->PlayerBlack(player != nullptr && player->IsOn());
    logic->EnterGame(GameModel::AI, logic->ModelAILevel());
    // Shown last, once the game it displays has been entered.
    UIManager::Instance().ShowGameUI("GameUI");
}

void ModelAIUI::BtnEvnt_Double() {
    // Saves the strength chosen here before EnterGame is given level 0 for two players.
    StoreChoices();
    UIManager::Instance().CloseGameUI(NAME);
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->EnterGame(GameModel::Double, 0);
    }
    UIManager::Instance().ShowGameUI("GameUI");
}

void ModelAIUI::BtnEvnt_Level() {
    StoreChoices();
    ScreenNav::Go("SmallLevelUI", NAME);
}

void ModelAIUI::BtnEvnt_Close() {
    StoreChoices();
    // The menu is requested before this screen closes; which menu it is depends on ScreenNav.
    UIManager::Instance().ShowGameUI(ScreenNav::GameMenu());
    UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace qipan
