#include "app/ScreenStartup.h"

#include <algorithm>

#include "Config/ConfigManager.h"
#include "app/Main.h"
#include "app/frame/Scheduler.h"
#include "board/BoardScene.h"
#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "media/HintService.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "screens/HintManager.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"

namespace qipan {

namespace {

// The board lies under every screen: first in the bottom layer, on a paper
// backdrop that fills the window.
void BuildBoard(platform::Object& bottomLayer) {
    platform::Object* holder = bottomLayer.CreateChild("BoardRoot");
    auto* rect = holder->AddComponent<platform::RectTransform>();
    rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rect->SetSizeDelta({0.0F, 0.0F});
    auto* backdrop = holder->AddComponent<platform::Image>();
    backdrop->SetColor(platform::Color::FromBytes(0xf4, 0xec, 0xde));
    backdrop->SetRaycastTarget(false);
    holder->SetAsFirstSibling();
    BoardScene::Build(*holder);
}

void InitializeScreens(Main& root) {
    UIManager& manager = UIManager::Instance();
    manager.Initialize(root.GetObject().GetScene());
    // Destroyed screens are freed between frames.
    Scheduler::Instance().AddUpdator(platform::Callback(&manager, &UIManager::FlushDestroyed));
    if (platform::Object* bottom = manager.BottomCanvas()) {
        BuildBoard(*bottom);
    }
    // The progress store forms its keys with the current game's name and
    // reads the current game's level table.
    if (PlayerData* data = PlayerData::Instance()) {
        data->SetGameTypeSource([] {
            const GameLogic* logic = GameLogic::Instance();
            return logic != nullptr ? logic->GameType() : GameType::Null;
        });
        data->SetLevelTableSource([] {
            std::vector<std::uint32_t> ids;
            if (const auto& levels = ConfigManager::Instance().SmallLevelData) {
                for (const auto& row : levels->GetDataList()) {
                    ids.push_back(row->ID);
                }
            }
            return ids;
        });
    }
    // Hints of the game flow and the board go to the floating hints.
    HintService::SetDisplays(
        [](const std::string& text) { HintManager::Instance().ShowHint(text); },
        [](std::uint32_t id) { HintManager::Instance().ShowHint(ScreenNav::Text(id)); });
}

}  // namespace

void ConnectScreens(Main& main) {
    std::vector<Main::StartupStep>& steps = main.StartupSteps();
    auto after = std::find_if(steps.begin(), steps.end(), [](const Main::StartupStep& step) {
        return step.name == "MessageCenter.Initialize";
    });
    if (after != steps.end()) {
        ++after;
    }
    steps.insert(after, Main::StartupStep{"UIManager.Initialize", InitializeScreens});
    main.SetScreenPresenter(
        [](const std::string& screenName) { UIManager::Instance().ShowGameUI(screenName); });
    UIManager::Instance().SetStateChanger([](std::string_view stateName) {
        Main* root = Main::Instance();
        return root != nullptr && root->ChangeState(stateName);
    });
}

}  // namespace qipan
