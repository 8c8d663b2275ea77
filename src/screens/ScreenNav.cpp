#include "screens/ScreenNav.h"

#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "media/CommonFunction.h"
#include "platform/core/Object.h"
#include "screens/UIManager.h"

namespace qipan {

bool ScreenNav::Go(const std::string& target, const std::string& from) {
    UIManager& screens = UIManager::Instance();
    screens.ShowGameUI(target);
    if (!screens.IsTheUIShowing(target)) {
        return false;
    }
    screens.CloseGameUI(from);
    return true;
}

std::string ScreenNav::GameMenu() {
    GameLogic* logic = GameLogic::Instance();
    return logic != nullptr ? logic->Rules().MenuScreen() : "CCMenuUI";
}

std::string ScreenNav::Text(std::uint32_t id) {
    PlayerData* data = PlayerData::Instance();
    const EAppLanguage language = data != nullptr ? data->CurrentLanguage() : EAppLanguage::Chinese;
    return CommonFunction::GetConstString(id, language);
}

platform::Scene* ScreenNav::SceneOf(const platform::Object* root) {
    return root != nullptr ? root->GetScene() : nullptr;
}

}  // namespace qipan
