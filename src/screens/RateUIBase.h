// RateUIBase: binding of the rating screen "RateUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Finds the rating screen's nodes by their paths under the root and keeps them as weak references.
// A derived OnInitialize must call this one first, since Btn_Cancel and Btn_GoMarket are empty
// until then and click handlers are attached to them.
class RateUIBase : public UIBase {
public:
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        Gobj_CenterSize = UIBind::ObjectRef(uiRoot, "CenterSize");
        Btn_Cancel = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "CenterSize/Btn/Cancel"));
        Btn_GoMarket = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "CenterSize/Btn/GoMarket"));
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_CenterSize;
    platform::WeakRef<platform::Button> Btn_Cancel;
    platform::WeakRef<platform::Button> Btn_GoMarket;
};

}  // namespace qipan
