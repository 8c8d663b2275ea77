// BlackItemUIBase: binding of the plain panel "BlackItemUI"; its only
// control is its own root.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "screens/UIBase.h"

namespace qipan {

class BlackItemUIBase : public UIBase {
public:
    void OnInitialize(platform::Object* uiRoot) override {
        Tran_UIRoot = platform::WeakRef<platform::Object>(uiRoot);
        Gobj_BlackItemUI = platform::WeakRef<platform::Object>(uiRoot);
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_BlackItemUI;
};

}  // namespace qipan
