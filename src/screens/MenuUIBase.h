// MenuUIBase: binding of the Gomoku menu "MenuUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMaskRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Looks up the controls of the menu template once and keeps them as weak references for the
// derived screen. The path strings are the contract with the template: renaming a node there means
// changing its string here. The references don't own the controls, so code that uses one calls
// Get() and checks the pointer before touching it.
class MenuUIBase : public UIBase {
public:
    // A derived screen calls this before it adds listeners or reads a control; until then the
    // references are empty.
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        // Parent of the mode buttons. MenuUI hands it to MenuContinue, which finds "Continue",
        // "AI", "Double" and "Level" below it by name, so those names are used in two places.
        Gobj_Grid = UIBind::ObjectRef(uiRoot, "Grid");
        Btn_AI = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/AI"));
        Btn_Continue = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Continue"));
        Btn_Double = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Double"));
        Btn_Level = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Level"));
        // Close lies in the same grid, but MenuUI doesn't list it among the modes, so the Continue
        // layout leaves it where it is.
        Btn_Close = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Close"));
        Img_Close = UIBind::Ref<platform::Image>(uiRoot, "Grid/Close");
        // Held as a rect, since the whole band is moved as one piece together with its Rule,
        // Record and Rank buttons.
        Rect_Top = UIBind::Ref<platform::RectTransform>(uiRoot, "Top");
        Btn_Rule = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Top/Rule"));
        Btn_Record = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Top/Record"));
        Btn_Rank = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Top/Rank"));
        Btn_Setting = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Setting"));
        Toggle_forbiden = UIBind::Ref<platform::Toggle>(uiRoot, "Bg/forbiden");
        // The track is a button of its own beside the two toggles, and a tap on it flips whichever
        // side is on.
        Btn_RuleSwitch = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Bg/Switch"));
        Txt_forbidenTxt = UIBind::Ref<platform::Text>(uiRoot, "Bg/forbiden/Text");
        Toggle_noForbiden = UIBind::Ref<platform::Toggle>(uiRoot, "Bg/noForbiden");
        Txt_noForbidenTxt = UIBind::Ref<platform::Text>(uiRoot, "Bg/noForbiden/Text");
        // Bg/Fill is bound twice: as the object that slides, and below as the toggle group both
        // rule toggles join. The two paths have to stay the same node.
        Tran_Fill = UIBind::ObjectRef(uiRoot, "Bg/Fill");
        ToggleGroup_Fill = UIBind::Ref<platform::ToggleGroup>(uiRoot, "Bg/Fill");
        Tran_mask = UIBind::Ref<platform::ImageMaskRect>(uiRoot, "Bg/Mask");
        Btn_Rate = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Bg/Rate"));
        Btn_More = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Bg/More"));
        Gobj_Editor = UIBind::ObjectRef(uiRoot, "Editor");
        // Kept as a plain object; MenuUI reads the typed text through UIInput::TextOf when Go is
        // tapped.
        Input_Field = UIBind::ObjectRef(uiRoot, "Editor/InputField");
        Btn_Go = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Editor/UIButton"));
    }

protected:
    // The references below are protected so that the derived screen can use them directly.
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_Grid;
    platform::WeakRef<platform::Button> Btn_AI;
    platform::WeakRef<platform::Button> Btn_Continue;
    platform::WeakRef<platform::Button> Btn_Double;
    platform::WeakRef<platform::Button> Btn_Level;
    platform::WeakRef<platform::Button> Btn_Close;
    platform::WeakRef<platform::Image> Img_Close;
    platform::WeakRef<platform::RectTransform> Rect_Top;
    platform::WeakRef<platform::Button> Btn_Rule;
    platform::WeakRef<platform::Button> Btn_Record;
    platform::WeakRef<platform::Button> Btn_Rank;
    platform::WeakRef<platform::Button> Btn_Setting;
    // This toggle being on means forbidden moves apply; its partner Toggle_noForbiden stands for
    // the opposite.
    platform::WeakRef<platform::Toggle> Toggle_forbiden;
    platform::WeakRef<platform::Button> Btn_RuleSwitch;
    platform::WeakRef<platform::Text> Txt_forbidenTxt;
    platform::WeakRef<platform::Toggle> Toggle_noForbiden;
    platform::WeakRef<platform::Text> Txt_noForbidenTxt;
    // Its local x is what SlideFill animates, and Tran_mask takes its offset from it.
    platform::WeakRef<platform::Object> Tran_Fill;
    platform::WeakRef<platform::ToggleGroup> ToggleGroup_Fill;
    platform::WeakRef<platform::ImageMaskRect> Tran_mask;
    // MenuUI hides or shows this button according to a stored flag when UI_MARKCALLBACKLATER
    // arrives.
    platform::WeakRef<platform::Button> Btn_Rate;
    platform::WeakRef<platform::Button> Btn_More;
    platform::WeakRef<platform::Object> Gobj_Editor;
    platform::WeakRef<platform::Object> Input_Field;
    platform::WeakRef<platform::Button> Btn_Go;
};

}  // namespace qipan
