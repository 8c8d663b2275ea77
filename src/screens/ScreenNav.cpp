/*
 * Moves the player between screens and supplies the texts and hints that go with it. Go shows the
 * target, asks the manager whether it really shows, and either closes the old screen or leaves it
 * and calls CannotOpen. The text lookups fall back to Chinese when there is no player data.
 */
#include "screens/ScreenNav.h"

#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "media/CommonFunction.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "screens/HintManager.h"
#include "screens/UIManager.h"

namespace qipan {

bool ScreenNav::Go(const std::string& target, const std::string& from, const MessageContent& args) {
    UIManager& screens = UIManager::Instance();
    screens.ShowGameUI(target, args);
    if (!screens.IsTheUIShowing(target)) {
        CannotOpen(target);
        return false;
    }
    screens.CloseGameUI(from);
    return true;
}

void ScreenNav::CannotOpen(const std::string& target) {
    UIManager_GetUIClass* factory = UIManager::Instance().Factory();
    // A target the factory has an index for but no maker counts as coming later. An unknown name,
    // a failed build or no factory at all gets the other text.
    const bool later = factory != nullptr && factory->IndexOf(target) && !factory->HasMaker(target);
    HintManager::Instance().ShowHint(TextOr(later ? kComingSoon : kCannotOpen,
                                            later ? "敬请期待，即将推出" : "这个页面暂时打不开"));
}

std::string ScreenNav::TextOr(std::uint32_t id, const char* chinese) {
    PlayerData* data = PlayerData::Instance();
    if (data == nullptr || data->CurrentLanguage() == EAppLanguage::Chinese) {
        return chinese;
    }
    std::string text = Text(id);
    // An empty lookup result falls back to the Chinese text, so the hint is not blank.
    return text.empty() ? std::string(chinese) : text;
}

void ScreenNav::ShowBackToStart(platform::Button* back) {
    if (back == nullptr) {
        return;
    }
    const bool choose = UIManager::Instance().ChooseGame();
    // The button component and its object are switched together, so both agree also when the
    // object was hidden earlier.
    back->SetEnabled(choose);
    back->GetObject().SetActive(choose);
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
