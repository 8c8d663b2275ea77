// StartUIBase: binding of the start screen "StartUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Finds the start screen's buttons and grid by path and holds them as weak references for the
// derived screen. Its OnInitialize must run before listeners are attached, because they are
// reached through these members. The paths have to follow the screen's template.
class StartUIBase : public UIBase {
public:
    void OnInitialize(platform::Object* uiRoot) override {
        Tran_UIRoot = platform::WeakRef<platform::Object>(uiRoot);
        Gobj_Grid = UIBind::ObjectRef(uiRoot, "Grid");
        Btn_Gmoke = platform::WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Gmoke"));
        Btn_CnChess = platform::WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/CnChess"));
        Btn_Wait = platform::WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Wait"));
        Btn_Setting = platform::WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Top/Setting"));
    }

protected:
    // Get() may give null, so each user tests the pointer before attaching a listener.
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_Grid;
    platform::WeakRef<platform::Button> Btn_Gmoke;
    platform::WeakRef<platform::Button> Btn_CnChess;
    platform::WeakRef<platform::Button> Btn_Wait;
    platform::WeakRef<platform::Button> Btn_Setting;
};

}  // namespace qipan
