// HintMessageBoxUIBase: binding of the message box "HintMessageBoxUI" (Top layer).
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

// Looks up the message box's controls by path under the screen's root and keeps them as weak
// references for the derived class. OnInitialize must run before any control is used, and a
// derived override has to call it first. The references do not own the controls, so users test
// Get() for null before each use.
class HintMessageBoxUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::Button;
        using platform::Text;
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        Gobj_Root = UIBind::ObjectRef(uiRoot, "Root");
        Txt_Title = UIBind::Ref<Text>(uiRoot, "Root/Title");
        Txt_Info = UIBind::Ref<Text>(uiRoot, "Root/Image/Info");
        // Second body text beside Info, shown in the one-button layout; both texts receive the
        // same words.
        Txt_MidInfo = UIBind::Ref<Text>(uiRoot, "Root/Image/midInfo");
        // UIButton::Bind hands back a plain pointer, hence the explicit WeakRef; the texts come
        // from UIBind::Ref ready to store.
        Btn_Sure = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Sure"));
        Txt_Sure_SureTxt = UIBind::Ref<Text>(uiRoot, "Root/Sure/SureTxt");
        Btn_Cancel = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Cancel"));
        Txt_Cancel_CancelTxt = UIBind::Ref<Text>(uiRoot, "Root/Cancel/CancelTxt");
        Btn_Yes = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Yes"));
        Txt_Yes_YesTxt = UIBind::Ref<Text>(uiRoot, "Root/Yes/YesTxt");
        // Belongs to the two-button layout and is hidden together with Sure and Cancel.
        Image_hit = UIBind::Ref<platform::Image>(uiRoot, "Root/hit");
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_Root;
    platform::WeakRef<platform::Text> Txt_Title;
    platform::WeakRef<platform::Text> Txt_Info;
    platform::WeakRef<platform::Text> Txt_MidInfo;
    platform::WeakRef<platform::Button> Btn_Sure;
    platform::WeakRef<platform::Text> Txt_Sure_SureTxt;
    platform::WeakRef<platform::Button> Btn_Cancel;
    platform::WeakRef<platform::Text> Txt_Cancel_CancelTxt;
    platform::WeakRef<platform::Button> Btn_Yes;
    platform::WeakRef<platform::Text> Txt_Yes_YesTxt;
    platform::WeakRef<platform::Image> Image_hit;
};

}  // namespace qipan
