// RuleUIBase: binding of the rules screen "RuleUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "screens/UIBase.h"
#include "widgets/PageView_Horizontal.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Looks up the controls of the rules screen by their paths under the root and keeps them for the
// derived class. A derived OnInitialize has to call this one before it uses a member, because the
// references are filled only here. They are weak, so the screen does not keep the objects alive,
// and users have to test what Get returns each time.
class RuleUIBase : public UIBase {
public:
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        Gobj_RuleMenu = UIBind::ObjectRef(uiRoot, "RuleMenu");
        // Paths start at the screen root and have to follow the template's object names and
        // nesting; a renamed object needs its path changed here.
        Btn_Close = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "RuleMenu/Close"));
        Gobj_CenterSize = UIBind::ObjectRef(uiRoot, "RuleMenu/CenterSize");
        // The template entry is a sibling of RuleItemParent, not its child. RuleUI counts the
        // parent's children as finished entries, so a template inside it would be taken for row 0.
        // The dot and page templates below are kept apart in the same way.
        Gobj_RuleItem =
            UIBind::ObjectRef(uiRoot, "RuleMenu/CenterSize/Scroll View/Viewport/RuleItem");
        Gobj_RuleItemParent =
            UIBind::ObjectRef(uiRoot, "RuleMenu/CenterSize/Scroll View/Viewport/RuleItemParent");
        Gobj_Content = UIBind::ObjectRef(uiRoot, "Content");
        Gobj_PageParent = UIBind::ObjectRef(uiRoot, "Content/PageParent");
        Gobj_PageItem = UIBind::ObjectRef(uiRoot, "Content/PageItem");
        Gobj_RuleScrollView = UIBind::ObjectRef(uiRoot, "Content/RuleScrollView");
        Gobj_RuleContentItem =
            UIBind::ObjectRef(uiRoot, "Content/RuleScrollView/Viewport/RuleContentItem");
        Gobj_RuleContentItemParent =
            UIBind::ObjectRef(uiRoot, "Content/RuleScrollView/Viewport/RuleContentItemParent");
        Btn_CloseContent =
            WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Content/CloseContent"));
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_RuleMenu;
    platform::WeakRef<platform::Button> Btn_Close;
    platform::WeakRef<platform::Object> Gobj_CenterSize;
    platform::WeakRef<platform::Object> Gobj_RuleItem;
    platform::WeakRef<platform::Object> Gobj_RuleItemParent;
    platform::WeakRef<platform::Object> Gobj_Content;
    platform::WeakRef<platform::Object> Gobj_PageParent;
    platform::WeakRef<platform::Object> Gobj_PageItem;
    platform::WeakRef<platform::Object> Gobj_RuleScrollView;
    platform::WeakRef<platform::Object> Gobj_RuleContentItem;
    platform::WeakRef<platform::Object> Gobj_RuleContentItemParent;
    platform::WeakRef<platform::Button> Btn_CloseContent;
};

}  // namespace qipan
