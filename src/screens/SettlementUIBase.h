// SettlementUIBase: binding of the second result screen "SettlementUI".
#pragma once

#include <array>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Looks up the parts of the result card by path under the screen's root and keeps them as weak
// references, which SettlementUI then shows, fills and moves. OnInitialize has to run before a
// reference is used, and its paths must match the layout's node names. Some nodes are held twice,
// as an object to switch on and off and as a rectangle to move. Dim, BGSize and Root are separate
// branches under the root object, so showing or hiding the whole card means switching all three.
class SettlementUIBase : public UIBase {
public:
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::Button;
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        Gobj_Dim = UIBind::ObjectRef(uiRoot, "Dim");
        // Only the background lies here. The buttons and texts are under Root, which is why
        // SettlementUI computes their places itself when it changes the background's height.
        Rect_BGSize = UIBind::Ref<platform::RectTransform>(uiRoot, "BGSize");
        Gobj_Root = UIBind::ObjectRef(uiRoot, "Root");
        Gobj_Win = UIBind::ObjectRef(uiRoot, "Root/Result/Win");
        Gobj_Lose = UIBind::ObjectRef(uiRoot, "Root/Result/Lose");
        Gobj_Draw = UIBind::ObjectRef(uiRoot, "Root/Result/Draw");
        Gobj_WinBlack = UIBind::ObjectRef(uiRoot, "Root/Result/WinBlack");
        Gobj_WinWhite = UIBind::ObjectRef(uiRoot, "Root/Result/WinWhite");
        // Black and White are children of Chess, so a stone is seen only when both it and Chess
        // are active.
        Gobj_Chess = UIBind::ObjectRef(uiRoot, "Root/Chess");
        Gobj_ChessBlack = UIBind::ObjectRef(uiRoot, "Root/Chess/Black");
        Gobj_ChessWhite = UIBind::ObjectRef(uiRoot, "Root/Chess/White");
        Gobj_AllStar = UIBind::ObjectRef(uiRoot, "Root/AllStar");
        // The array's size sets the names looked up: StarItem0, StarItem1 and StarItem2. Another
        // star needs a larger array and a node numbered to follow.
        for (std::size_t i = 0; i < Gobj_StarItems.size(); ++i) {
            Gobj_StarItems[i] =
                UIBind::ObjectRef(uiRoot, "Root/AllStar/StarItem" + std::to_string(i));
        }
        Gobj_Reason = UIBind::ObjectRef(uiRoot, "Root/Reason");
        // Reason, Chess and AllStar are bound here as rectangles besides their object references
        // above; each pair must keep the same path, or one node would be switched and another
        // moved.
        Rect_Reason = UIBind::Ref<platform::RectTransform>(uiRoot, "Root/Reason");
        Txt_Reason = UIBind::Ref<platform::Text>(uiRoot, "Root/Reason/Text");
        Rect_Result = UIBind::Ref<platform::RectTransform>(uiRoot, "Root/Result");
        Rect_Chess = UIBind::Ref<platform::RectTransform>(uiRoot, "Root/Chess");
        Rect_AllStar = UIBind::Ref<platform::RectTransform>(uiRoot, "Root/AllStar");
        // Content holds both the time and the step texts, so moving this one rectangle moves the
        // two together.
        Rect_Content = UIBind::Ref<platform::RectTransform>(uiRoot, "Root/Content");
        Txt_TimeValue = UIBind::Ref<platform::Text>(uiRoot, "Root/Content/Time/TimeValue");
        Txt_StepValue = UIBind::Ref<platform::Text>(uiRoot, "Root/Content/Step/StepValue");
        Btn_Again = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/Again"));
        Btn_Next = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/Next"));
        Btn_NextDifficulty = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/NextDifficulty"));
        Btn_Home = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/Home"));
        Btn_Return = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/Return"));
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_Dim;
    platform::WeakRef<platform::RectTransform> Rect_BGSize;
    platform::WeakRef<platform::Object> Gobj_Root;
    platform::WeakRef<platform::Object> Gobj_Win;
    platform::WeakRef<platform::Object> Gobj_Lose;
    platform::WeakRef<platform::Object> Gobj_Draw;
    platform::WeakRef<platform::Object> Gobj_WinBlack;
    platform::WeakRef<platform::Object> Gobj_WinWhite;
    platform::WeakRef<platform::Object> Gobj_Chess;
    platform::WeakRef<platform::Object> Gobj_ChessBlack;
    platform::WeakRef<platform::Object> Gobj_ChessWhite;
    platform::WeakRef<platform::Object> Gobj_AllStar;
    std::array<platform::WeakRef<platform::Object>, 3> Gobj_StarItems;
    platform::WeakRef<platform::Object> Gobj_Reason;
    platform::WeakRef<platform::RectTransform> Rect_Reason;
    platform::WeakRef<platform::Text> Txt_Reason;
    platform::WeakRef<platform::RectTransform> Rect_Result;
    platform::WeakRef<platform::RectTransform> Rect_Chess;
    platform::WeakRef<platform::RectTransform> Rect_AllStar;
    platform::WeakRef<platform::RectTransform> Rect_Content;
    platform::WeakRef<platform::Text> Txt_TimeValue;
    platform::WeakRef<platform::Text> Txt_StepValue;
    platform::WeakRef<platform::Button> Btn_Again;
    platform::WeakRef<platform::Button> Btn_Next;
    platform::WeakRef<platform::Button> Btn_NextDifficulty;
    platform::WeakRef<platform::Button> Btn_Home;
    platform::WeakRef<platform::Button> Btn_Return;
};

}  // namespace qipan
