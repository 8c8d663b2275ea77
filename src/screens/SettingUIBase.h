// SettingUIBase: binding of the settings screen "SettingUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Looks up the controls of the settings screen by their path under the screen's root object and
// keeps them as weak references for the derived class. OnInitialize fills the references in one
// pass, so a derived override has to call it before it reads one of them. The paths are the
// contract with the screen's layout: a node renamed or moved there must be changed here too. The
// references don't own their targets, so a user fetches the pointer when it is needed and checks
// it for null.
class SettingUIBase : public UIBase {
public:
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        Btn_Close = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Close"));
        Gobj_CenterSize = UIBind::ObjectRef(uiRoot, "CenterSize");
        Rect_BG = UIBind::Ref<platform::RectTransform>(uiRoot, "CenterSize/BG");
        Btn_Share = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "CenterSize/BG/Btn/Share"));
        Btn_Sound = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "CenterSize/BG/Btn/Sound"));
        // SoundOpen and SoundClose are children of the Sound button, so hiding the button hides
        // both; which of the two shows is left to the derived class.
        Gobj_SoundOpen = UIBind::ObjectRef(uiRoot, "CenterSize/BG/Btn/Sound/SoundOpen");
        Gobj_SoundClose = UIBind::ObjectRef(uiRoot, "CenterSize/BG/Btn/Sound/SoundClose");
        Btn_Rate = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "CenterSize/BG/Btn/Rate"));
        Btn_AboutUs =
            WeakRef<platform::Button>(UIButton::Bind(uiRoot, "CenterSize/BG/Btn/AboutUs"));
        Txt_version = UIBind::Ref<platform::Text>(uiRoot, "CenterSize/BG/version");
        Gobj_line = UIBind::ObjectRef(uiRoot, "CenterSize/BG/line");
        // Moves lies beside BG under CenterSize, not inside it: hiding BG leaves the switches
        // alone, while hiding Moves hides its three toggles together.
        Rect_Moves = UIBind::Ref<platform::RectTransform>(uiRoot, "CenterSize/Moves");
        Toggle_Iccs = UIBind::Ref<platform::Toggle>(uiRoot, "CenterSize/Moves/Iccs");
        Toggle_Numbers = UIBind::Ref<platform::Toggle>(uiRoot, "CenterSize/Moves/Numbers");
        Toggle_Coordinates = UIBind::Ref<platform::Toggle>(uiRoot, "CenterSize/Moves/Coordinates");
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Button> Btn_Close;
    platform::WeakRef<platform::Object> Gobj_CenterSize;
    platform::WeakRef<platform::RectTransform> Rect_BG;
    platform::WeakRef<platform::RectTransform> Rect_Moves;
    platform::WeakRef<platform::Toggle> Toggle_Iccs;
    platform::WeakRef<platform::Toggle> Toggle_Numbers;
    platform::WeakRef<platform::Toggle> Toggle_Coordinates;
    platform::WeakRef<platform::Button> Btn_Share;
    platform::WeakRef<platform::Button> Btn_Sound;
    platform::WeakRef<platform::Object> Gobj_SoundOpen;
    platform::WeakRef<platform::Object> Gobj_SoundClose;
    platform::WeakRef<platform::Button> Btn_Rate;
    platform::WeakRef<platform::Button> Btn_AboutUs;
    platform::WeakRef<platform::Text> Txt_version;
    platform::WeakRef<platform::Object> Gobj_line;
};

}  // namespace qipan
