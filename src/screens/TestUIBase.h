// TestUIBase: binding of the diagnostic screen "TestUI" (Bottom layer).
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Binds the parts of the diagnostic screen by path and places the screen on the Bottom canvas.
// Derived classes call this OnInitialize first and then use the members.
class TestUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
    void OnInitialize(platform::Object* uiRoot) override {
        Tran_UIRoot = platform::WeakRef<platform::Object>(uiRoot);
        Img_BG = UIBind::Ref<platform::Image>(uiRoot, "BG");
        Btn_Click1 = platform::WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Click1"));
        Btn_Click2 = platform::WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Click2"));
        Txt_Title = UIBind::Ref<platform::Text>(uiRoot, "Title");
    }

protected:
    // Weak references do not keep the objects alive, so a null from Get() must be expected at each
    // use.
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Image> Img_BG;
    platform::WeakRef<platform::Button> Btn_Click1;
    platform::WeakRef<platform::Button> Btn_Click2;
    platform::WeakRef<platform::Text> Txt_Title;
};

}  // namespace qipan
