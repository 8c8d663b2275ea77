// MoveListUIBase: binding of the move list "MoveListUI" (Middle layer, over
// the game screen): the list panel (the moves in a recycled list, the file
// and clipboard buttons, back to the game) and the replay view (its caption,
// first / previous / next / last, back to the list, back to the game and
// play on for an imported game).
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"
#include "widgets/UIDynamic.h"

namespace qipan {

// Looks up the nodes of the screen's object tree by path and keeps them as weak references for the
// derived screen. The tree has three parts side by side under the root, Dim, Panel and Replay, so
// the derived class can switch between list and replay by activating those three alone. A derived
// OnInitialize must call this one before it attaches click handlers or uses the list, because
// until then the references are empty. The screen does not own the nodes, so each use goes through
// Get() and checks the result.
class MoveListUIBase : public UIBase {
public:
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::Button;
        using platform::WeakRef;
        // Kept beyond the binding because the file and clipboard actions find their scene through
        // it.
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        Gobj_Dim = UIBind::ObjectRef(uiRoot, "Dim");
        Gobj_Panel = UIBind::ObjectRef(uiRoot, "Panel");
        Txt_Title = UIBind::Ref<platform::Text>(uiRoot, "Panel/Title");
        // Paths are relative to uiRoot and must match the node names exactly, including the space
        // in "Scroll View"; renaming a node in the layout means changing its path here.
        Dynamic_Content = UIBind::Ref<UIDynamic>(uiRoot, "Panel/Scroll View/Viewport/Content");
        Gobj_Empty = UIBind::ObjectRef(uiRoot, "Panel/Empty");
        Btn_Export = WeakRef<Button>(UIButton::Bind(uiRoot, "Panel/Files/Export"));
        Btn_Import = WeakRef<Button>(UIButton::Bind(uiRoot, "Panel/Files/Import"));
        Btn_Copy = WeakRef<Button>(UIButton::Bind(uiRoot, "Panel/Files/Copy"));
        Btn_Paste = WeakRef<Button>(UIButton::Bind(uiRoot, "Panel/Files/Paste"));
        Btn_Close = WeakRef<Button>(UIButton::Bind(uiRoot, "Panel/Close"));
        Gobj_Replay = UIBind::ObjectRef(uiRoot, "Replay");
        Txt_ReplayTitle = UIBind::Ref<platform::Text>(uiRoot, "Replay/Top/Title");
        Txt_Caption = UIBind::Ref<platform::Text>(uiRoot, "Replay/Top/Caption");
        Btn_First = WeakRef<Button>(UIButton::Bind(uiRoot, "Replay/Controls/First"));
        Btn_Prev = WeakRef<Button>(UIButton::Bind(uiRoot, "Replay/Controls/Prev"));
        Btn_Next = WeakRef<Button>(UIButton::Bind(uiRoot, "Replay/Controls/Next"));
        Btn_Last = WeakRef<Button>(UIButton::Bind(uiRoot, "Replay/Controls/Last"));
        Btn_List = WeakRef<Button>(UIButton::Bind(uiRoot, "Replay/Controls/List"));
        // Lies under Replay while Close lies under Panel, so each view has its own way out and
        // hiding one view hides its button with it.
        Btn_Back = WeakRef<Button>(UIButton::Bind(uiRoot, "Replay/Controls/Back"));
        Btn_PlayOn = WeakRef<Button>(UIButton::Bind(uiRoot, "Replay/Controls/PlayOn"));
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_Dim;
    platform::WeakRef<platform::Object> Gobj_Panel;
    platform::WeakRef<platform::Text> Txt_Title;
    platform::WeakRef<UIDynamic> Dynamic_Content;
    platform::WeakRef<platform::Object> Gobj_Empty;
    platform::WeakRef<platform::Button> Btn_Export;
    platform::WeakRef<platform::Button> Btn_Import;
    platform::WeakRef<platform::Button> Btn_Copy;
    platform::WeakRef<platform::Button> Btn_Paste;
    platform::WeakRef<platform::Button> Btn_Close;
    platform::WeakRef<platform::Object> Gobj_Replay;
    platform::WeakRef<platform::Text> Txt_ReplayTitle;
    platform::WeakRef<platform::Text> Txt_Caption;
    platform::WeakRef<platform::Button> Btn_First;
    platform::WeakRef<platform::Button> Btn_Prev;
    platform::WeakRef<platform::Button> Btn_Next;
    platform::WeakRef<platform::Button> Btn_Last;
    platform::WeakRef<platform::Button> Btn_List;
    platform::WeakRef<platform::Button> Btn_Back;
    // The derived screen shows this one only for an imported game, and moves Btn_List and Btn_Back
    // to make room for it.
    platform::WeakRef<platform::Button> Btn_PlayOn;
};

}  // namespace qipan
