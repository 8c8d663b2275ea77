// CCMenuUIBase: binding of the Chinese chess menu "CCMenuUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Looks up the menu's controls once by their path below the screen's root and keeps them as weak
// references, so the view's objects are not owned here and a reference has to be tested after Get.
// CCMenuUI calls OnInitialize before anything else and then works on the protected members. The
// paths are the contract with the screen's template: a renamed object there needs the same change
// here.
class CCMenuUIBase : public UIBase {
public:
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        Img_Gmoke = UIBind::Ref<platform::Image>(uiRoot, "Bg/Gmoke");
        Btn_Rate = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Bg/Rate"));
        // Same object as Btn_Rate: one reference reaches its button, the other its picture.
        // Btn_More and Img_More are paired in the same way.
        Img_Rate = UIBind::Ref<platform::Image>(uiRoot, "Bg/Rate");
        Btn_More = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Bg/More"));
        Img_More = UIBind::Ref<platform::Image>(uiRoot, "Bg/More");
        // The parent of the Close, Double, AI, Continue and Level buttons; CCMenuUI hands it to
        // MenuContinue together with the names of three of these children.
        Gobj_Grid = UIBind::ObjectRef(uiRoot, "Grid");
        Btn_Close = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Close"));
        Btn_Double = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Double"));
        Btn_AI = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/AI"));
        Btn_Continue = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Continue"));
        Btn_Level = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Level"));
        Btn_Rule = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Top/Rule"));
        Btn_Record = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Top/Record"));
        // Sits directly below the root and not below "Top", so moving the top bar does not carry
        // it along; CCMenuUI shifts it separately for that reason.
        Btn_Setting = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Setting"));
        Rect_Top = UIBind::Ref<platform::RectTransform>(uiRoot, "Top");
        Gobj_Editor = UIBind::ObjectRef(uiRoot, "Editor");
        // Kept as a plain object, not as an input component; the menu reads the typed text through
        // UIInput::TextOf when Go is clicked.
        Input_Field = UIBind::ObjectRef(uiRoot, "Editor/InputField");
        Btn_Go = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Editor/UIButton"));
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Image> Img_Gmoke;
    platform::WeakRef<platform::Button> Btn_Rate;
    platform::WeakRef<platform::Image> Img_Rate;
    platform::WeakRef<platform::Button> Btn_More;
    platform::WeakRef<platform::Image> Img_More;
    platform::WeakRef<platform::Object> Gobj_Grid;
    platform::WeakRef<platform::Button> Btn_Close;
    platform::WeakRef<platform::Button> Btn_Double;
    platform::WeakRef<platform::Button> Btn_AI;
    platform::WeakRef<platform::Button> Btn_Continue;
    platform::WeakRef<platform::Button> Btn_Level;
    platform::WeakRef<platform::Button> Btn_Rule;
    platform::WeakRef<platform::Button> Btn_Record;
    platform::WeakRef<platform::Button> Btn_Setting;
    platform::WeakRef<platform::RectTransform> Rect_Top;
    platform::WeakRef<platform::Object> Gobj_Editor;
    platform::WeakRef<platform::Object> Input_Field;
    platform::WeakRef<platform::Button> Btn_Go;
};

}  // namespace qipan
