// SmallLevelUIBase: binding of the level path screen "SmallLevelUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"
#include "widgets/UIDynamic.h"

namespace qipan {

// Looks up the parts of the level path screen by their paths under the root and keeps them as weak
// references for the derived screen. OnInitialize has to run before a derived class uses a member;
// until then the references are empty. The paths must match the screen's template, so renaming or
// moving an object there means changing its string here.
class SmallLevelUIBase : public UIBase {
public:
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        // LevelBG is bound twice: scrolling moves its rect, and the choice of game changes the
        // picture on its image.
        Rect_LevelBG = UIBind::Ref<platform::RectTransform>(uiRoot, "Content/mask/LevelBG");
        Img_LevelBG = UIBind::Ref<platform::Image>(uiRoot, "Content/mask/LevelBG");
        ScrR_ScrollView = UIBind::Ref<platform::ScrollRect>(uiRoot, "Content/mask/Scroll View");
        Scrollbar_Vertical =
            UIBind::Ref<platform::Scrollbar>(uiRoot, "Content/mask/Scroll View/ScrollbarVertical");
        Img_ScrollbarVertical =
            UIBind::Ref<platform::Image>(uiRoot, "Content/mask/Scroll View/ScrollbarVertical");
        // The item lies beside Content, not under it, so it is not one of the list's children.
        Gobj_SmallLevelItem =
            UIBind::ObjectRef(uiRoot, "Content/mask/Scroll View/Viewport/SmallLevelItem");
        Dynamic_Content =
            UIBind::Ref<UIDynamic>(uiRoot, "Content/mask/Scroll View/Viewport/Content");
        // Buttons go through UIButton::Bind, and its result is wrapped in a weak reference like
        // the other parts.
        Btn_Close = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Close"));
        Btn_Left = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "btnLeft"));
        Btn_Right = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "btnRight"));
        Txt_levelTxt = UIBind::Ref<platform::Text>(uiRoot, "Top/levelTxt");
        Btn_AI = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/AI"));
        Btn_Double = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Double"));
        Btn_Level = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Level"));
        // The chapter title levelTxt lies under Top, so it moves along when the screen shifts this
        // rect.
        Rect_Top = UIBind::Ref<platform::RectTransform>(uiRoot, "Top");
    }

protected:
    // These references own nothing: call Get() at each use and test the result for null.
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::RectTransform> Rect_LevelBG;
    platform::WeakRef<platform::Image> Img_LevelBG;
    platform::WeakRef<platform::ScrollRect> ScrR_ScrollView;
    platform::WeakRef<platform::Scrollbar> Scrollbar_Vertical;
    platform::WeakRef<platform::Image> Img_ScrollbarVertical;
    platform::WeakRef<platform::Object> Gobj_SmallLevelItem;
    platform::WeakRef<UIDynamic> Dynamic_Content;
    platform::WeakRef<platform::Button> Btn_Close;
    platform::WeakRef<platform::Button> Btn_Left;
    platform::WeakRef<platform::Button> Btn_Right;
    platform::WeakRef<platform::Text> Txt_levelTxt;
    platform::WeakRef<platform::Button> Btn_AI;
    platform::WeakRef<platform::Button> Btn_Double;
    platform::WeakRef<platform::Button> Btn_Level;
    platform::WeakRef<platform::RectTransform> Rect_Top;
};

}  // namespace qipan
