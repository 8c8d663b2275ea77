// EditorLevelUIBase: binding of the level editor screen "EditorLevelUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Looks up the level editor's controls by path under the screen's root and keeps them as weak
// references for a derived screen to use. OnInitialize fills the fields in one pass and nothing
// here refills them later. The references do not own the controls, so code that uses one has to
// allow for its object being gone.
class EditorLevelUIBase : public UIBase {
public:
    // An override in a derived class has to call this one before it touches a control. The paths
    // are matched at run time, so renaming an object in the layout means changing its string here
    // too.
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        // One path serves two lookups: the object gives its input field here and its image on the
        // next line. Time, step and AI level repeat the pattern.
        Input_InputDateID = UIBind::Ref<platform::InputField>(uiRoot, "LevelID/InputDateID");
        Img_InputDateID = UIBind::Ref<platform::Image>(uiRoot, "LevelID/InputDateID");
        Btn_Load = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Btn/Load"));
        Btn_Clear = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Btn/Clear"));
        Btn_TakeBack = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Btn/TakeBack"));
        Btn_Save = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Btn/Save"));
        Input_InputTime = UIBind::Ref<platform::InputField>(uiRoot, "Time/InputTime");
        Img_InputTime = UIBind::Ref<platform::Image>(uiRoot, "Time/InputTime");
        Input_InputStep = UIBind::Ref<platform::InputField>(uiRoot, "Step/InputStep");
        Img_InputStep = UIBind::Ref<platform::Image>(uiRoot, "Step/InputStep");
        Dropdown_AILevel = UIBind::Ref<platform::Dropdown>(uiRoot, "AILevel/AILevel");
        Img_AILevel = UIBind::Ref<platform::Image>(uiRoot, "AILevel/AILevel");
        Toggle_Forbiden = UIBind::Ref<platform::Toggle>(uiRoot, "Forbiden");
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::InputField> Input_InputDateID;
    platform::WeakRef<platform::Image> Img_InputDateID;
    platform::WeakRef<platform::Button> Btn_Load;
    platform::WeakRef<platform::Button> Btn_Clear;
    platform::WeakRef<platform::Button> Btn_TakeBack;
    platform::WeakRef<platform::Button> Btn_Save;
    platform::WeakRef<platform::InputField> Input_InputTime;
    platform::WeakRef<platform::Image> Img_InputTime;
    platform::WeakRef<platform::InputField> Input_InputStep;
    platform::WeakRef<platform::Image> Img_InputStep;
    platform::WeakRef<platform::Dropdown> Dropdown_AILevel;
    platform::WeakRef<platform::Image> Img_AILevel;
    platform::WeakRef<platform::Toggle> Toggle_Forbiden;
};

}  // namespace qipan
