// LevelUI: the level overview, a screen of the screen table that no control of the
// game opens. Its template carries a back button to the game's menu.
#pragma once

#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "screens/UIBase.h"

namespace qipan {

class LevelUI : public UIBase {
public:
    static constexpr const char* NAME = "LevelUI";

    void OnInitialize(platform::Object* uiRoot) override;
    void BtnEvnt_Close();

private:
    platform::WeakRef<platform::Button> Btn_Close;
};

}  // namespace qipan
