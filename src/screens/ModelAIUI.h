// ModelAIUI: the computer-opponent screen: the strengths of the computer
// level table (one AILeveItem each), who moves first, and the start. The
// list is built once per screen object, from the table loaded at that time.
// The chosen level and first move are stored per game when the screen is
// left and shown again whenever it shows (the first level and the player
// first when nothing is stored).
#pragma once

#include <vector>

#include "platform/core/WeakRef.h"
#include "screens/AILeveItem.h"
#include "screens/ModelAIUIBase.h"

namespace qipan {

class ModelAIUI : public ModelAIUIBase {
public:
    static constexpr const char* NAME = "ModelAIUI";
    // Items fill the grid's height in rows of two, up to the tallest; a
    // list that does not fill the grid is centred in it.
    static constexpr float kItemHeight = 96.0F;
    static constexpr float kItemMinHeight = 56.0F;
    static constexpr float kItemGap = 14.0F;
    static constexpr float kColumnGap = 16.0F;

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;

    void BtnEvnt_startGame();
    void BtnEvnt_AI() {}
    void BtnEvnt_Double();
    void BtnEvnt_Level();
    void BtnEvnt_Close();

    const std::vector<platform::WeakRef<AILeveItem>>& Items() const { return items_; }

private:
    void BindingBtnEvent();
    void BuildItems();
    void RestoreChoices();
    // Stores the chosen level and first move (on leaving the screen).
    void StoreChoices();

    std::vector<platform::WeakRef<AILeveItem>> items_;
};

}  // namespace qipan
