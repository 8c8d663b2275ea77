// HintUIBase: binding of the hint screen "HintUI" (Top layer): the parent
// of the items "BG/Content" and the item template "BG/Content/HintItem".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"

namespace qipan {

class HintUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(platform::Object* uiRoot) override {
        Tran_UIRoot = platform::WeakRef<platform::Object>(uiRoot);
        Gobj_Content = UIBind::ObjectRef(uiRoot, "BG/Content");
        Gobj_HintItem = UIBind::ObjectRef(uiRoot, "BG/Content/HintItem");
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_Content;
    platform::WeakRef<platform::Object> Gobj_HintItem;
};

}  // namespace qipan
