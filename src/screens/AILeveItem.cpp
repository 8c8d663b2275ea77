/*
 * Presents one AI level as a label and a toggle, and passes the player's choice to GameLogic.
 * SetValue stores the level row, from which the toggle listener and OnClicked later take the ID.
 * GetToggle and SetValue both bind the controls on first use.
 */
#include "screens/AILeveItem.h"

#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "platform/core/Object.h"
#include "screens/UIManager.h"

namespace qipan {

void AILeveItem::Bind() {
    // Each lambda listener is distinct to UiEvent, so binding twice would run OnToggle twice per
    // change.
    if (bound_) {
        return;
    }
    bound_ = true;
    platform::Object& object = GetObject();
    if (platform::Object* name = object.Find("LevelName")) {
        LevelName = platform::WeakRef<platform::Text>(name->GetComponent<platform::Text>());
    }
    toggle = platform::WeakRef<platform::Toggle>(object.GetComponent<platform::Toggle>());
    if (platform::Toggle* t = toggle.Get()) {
        t->OnValueChanged().AddListener([this](bool on) { OnToggle(on); });
    }
}

platform::Toggle* AILeveItem::GetToggle() {
    Bind();
    return toggle.Get();
}

void AILeveItem::SetValue(std::shared_ptr<const AILevelData> row) {
    Bind();
    // Stored before the toggle changes, because SetIsOn can run OnToggle, which reads mdata.
    mdata = std::move(row);
    if (mdata == nullptr) {
        return;
    }
    if (platform::Text* name = LevelName.Get()) {
        PlayerData* data = PlayerData::Instance();
        name->SetText(
            mdata->Name(data != nullptr ? data->CurrentLanguage() : EAppLanguage::Chinese));
    }
    if (platform::Toggle* t = toggle.Get()) {
        // ID 1 switches an off toggle on, which calls ModelAILevel(1); ID 2 gives false, which
        // OnToggle ignores.
        t->SetIsOn(mdata->ID == 1);
    }
}

void AILeveItem::OnToggle(bool on) {
    // Only the item turned on names the level: the one its group turns off
    // at the same time must not take it back.
    GameLogic* logic = GameLogic::Instance();
    if (on && logic != nullptr && mdata != nullptr) {
        logic->ModelAILevel(mdata->ID);
    }
}

void AILeveItem::OnClicked() {
    GameLogic* logic = GameLogic::Instance();
    // Without logic or a row, the screens stay as they are.
    if (logic == nullptr || mdata == nullptr) {
        return;
    }
    logic->EnterGame(GameModel::AI, mdata->ID);
    UIManager::Instance().ShowGameUI("GameUI");
    UIManager::Instance().CloseGameUI("ModelAIUI");
}

}  // namespace qipan
