// KeyHelpUIBase: binding of the desktop key help "KeyHelpUI" (Top layer):
// a panel listing the keys, with a close control.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

class KeyHelpUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(platform::Object* uiRoot) override {
        Tran_UIRoot = platform::WeakRef<platform::Object>(uiRoot);
        Txt_Title = UIBind::Ref<platform::Text>(uiRoot, "Root/Title");
        Btn_Close = platform::WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Root/Close"));
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Text> Txt_Title;
    platform::WeakRef<platform::Button> Btn_Close;
};

}  // namespace qipan
