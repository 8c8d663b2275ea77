// RecordUIBase: binding of the records screen "RecordUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"
#include "widgets/UIDynamic.h"

namespace qipan {

// Finds the records screen's nodes by their paths under the root and keeps them as weak
// references. A derived OnInitialize must call this one first, because it sizes the list and sets
// its item callback through Dynamic_Content, which is empty until then.
class RecordUIBase : public UIBase {
public:
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        Btn_Close = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Close"));
        Gobj_CenterSize = UIBind::ObjectRef(uiRoot, "CenterSize");
        Dynamic_Content = UIBind::Ref<UIDynamic>(uiRoot, "CenterSize/Scroll View/Viewport/Content");
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Button> Btn_Close;
    platform::WeakRef<platform::Object> Gobj_CenterSize;
    platform::WeakRef<UIDynamic> Dynamic_Content;
};

}  // namespace qipan
