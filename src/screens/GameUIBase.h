// GameUIBase: binding of the game screen "GameUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Looks up the parts of the game screen by path once and keeps them as protected members, so the
// derived screen works with typed references instead of path strings. The references are weak:
// holding one here does not keep the part alive. The paths have to match the node names in the
// screen's object tree, so renaming a node means changing its path here as well.
class GameUIBase : public UIBase {
public:
    // Fills the members from the tree under `uiRoot`; nothing else in this class assigns them. A
    // derived class that overrides this has to call it before it touches a member, or it works
    // with empty references.
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::Button;
        using platform::Object;
        using platform::Text;
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<Object>(uiRoot);
        // Kept as an object because other code searches below it: GameUIChessAids::RefreshTrays
        // takes this node and looks for paths such as "Top/Player/Taken", relative to it and not
        // to the root.
        Gobj_CenterSize = UIBind::ObjectRef(uiRoot, "CenterSize");
        Txt_Title = UIBind::Ref<Text>(uiRoot, "CenterSize/TitleBG/Title");
        Txt_RuleLabel = UIBind::Ref<Text>(uiRoot, "CenterSize/RuleLabel");
        Txt_leftText = UIBind::Ref<Text>(uiRoot, "CenterSize/Top/Player/Text");
        // Each side's card carries a piece picture for both colours, so either side can be shown
        // with either colour without loading a sprite.
        Gobj_LeftBlack = UIBind::ObjectRef(uiRoot, "CenterSize/Top/Player/PlayerChess_Black");
        Gobj_LeftWhite = UIBind::ObjectRef(uiRoot, "CenterSize/Top/Player/PlayerChess_White");
        Txt_leftTime = UIBind::Ref<Text>(uiRoot, "CenterSize/Top/Player/MyTime");
        Gobj_LeftChoose = UIBind::ObjectRef(uiRoot, "CenterSize/Top/Player/choose");
        Txt_RightText = UIBind::Ref<Text>(uiRoot, "CenterSize/Top/oppPlayer/Text");
        Gobj_RightBlack = UIBind::ObjectRef(uiRoot, "CenterSize/Top/oppPlayer/PlayerChess_Black");
        Gobj_RightWhite = UIBind::ObjectRef(uiRoot, "CenterSize/Top/oppPlayer/PlayerChess_White");
        Txt_RightTime = UIBind::Ref<Text>(uiRoot, "CenterSize/Top/oppPlayer/MyTime");
        Gobj_RightChoose = UIBind::ObjectRef(uiRoot, "CenterSize/Top/oppPlayer/choose");
        // UIButton::Bind serves the buttons and its result is wrapped in a WeakRef here, while
        // UIBind::Ref already yields the reference for texts and images.
        Btn_TakeBack = WeakRef<Button>(UIButton::Bind(uiRoot, "CenterSize/Bottom/TakeBack"));
        // The counter's text is a child of this node, so switching the node off hides the number
        // along with its background.
        Gobj_TakeBackTimes = UIBind::ObjectRef(uiRoot, "CenterSize/Bottom/TakeBack/Image");
        Txt_TakeBackTimes = UIBind::Ref<Text>(uiRoot, "CenterSize/Bottom/TakeBack/Image/Text");
        Btn_Tip = WeakRef<Button>(UIButton::Bind(uiRoot, "CenterSize/Bottom/Tip"));
        Gobj_TipsTimes = UIBind::ObjectRef(uiRoot, "CenterSize/Bottom/Tip/Image");
        Txt_TipsTimes = UIBind::Ref<Text>(uiRoot, "CenterSize/Bottom/Tip/Image/Text");
        Btn_MoreOne = WeakRef<Button>(UIButton::Bind(uiRoot, "CenterSize/Bottom/MoreOne"));
        // The same node as Btn_MoreOne, bound a second time for its Image, so the picture can be
        // changed without a lookup through the button. Next and NextDifficulty are bound twice in
        // the same way.
        Img_MoreOne = UIBind::Ref<platform::Image>(uiRoot, "CenterSize/Bottom/MoreOne");
        Btn_Next = WeakRef<Button>(UIButton::Bind(uiRoot, "CenterSize/Bottom/Next"));
        Img_Next = UIBind::Ref<platform::Image>(uiRoot, "CenterSize/Bottom/Next");
        Btn_NextDifficulty =
            WeakRef<Button>(UIButton::Bind(uiRoot, "CenterSize/Bottom/NextDifficulty"));
        Img_NextDifficulty =
            UIBind::Ref<platform::Image>(uiRoot, "CenterSize/Bottom/NextDifficulty");
        Btn_Jump = WeakRef<Button>(UIButton::Bind(uiRoot, "CenterSize/Bottom/Jump"));
        // The top bar sits beside CenterSize, so its paths start at the root. GameUILayout finds
        // the same node by name to measure where the bar ends.
        Gobj_Top = UIBind::ObjectRef(uiRoot, "TopBtn");
        Btn_Restart = WeakRef<Button>(UIButton::Bind(uiRoot, "TopBtn/Restart"));
        Btn_Close = WeakRef<Button>(UIButton::Bind(uiRoot, "TopBtn/Close"));
        Btn_Share = WeakRef<Button>(UIButton::Bind(uiRoot, "TopBtn/Share"));
        Btn_Moves = WeakRef<Button>(UIButton::Bind(uiRoot, "TopBtn/Moves"));
        // Start and Check hang directly under the root too; GameUILayout::Arrange places them
        // relative to the root, and moving them under CenterSize would break both lookups.
        Gobj_Start = UIBind::ObjectRef(uiRoot, "Start");
        Gobj_Check = UIBind::ObjectRef(uiRoot, "Check");
    }

protected:
    // A weak reference can come back null from Get(), when the path found nothing or the object is
    // gone, so test it before use.
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_CenterSize;
    platform::WeakRef<platform::Text> Txt_Title;
    platform::WeakRef<platform::Text> Txt_RuleLabel;
    platform::WeakRef<platform::Text> Txt_leftText;
    platform::WeakRef<platform::Object> Gobj_LeftBlack;
    platform::WeakRef<platform::Object> Gobj_LeftWhite;
    platform::WeakRef<platform::Text> Txt_leftTime;
    platform::WeakRef<platform::Object> Gobj_LeftChoose;
    platform::WeakRef<platform::Text> Txt_RightText;
    platform::WeakRef<platform::Object> Gobj_RightBlack;
    platform::WeakRef<platform::Object> Gobj_RightWhite;
    platform::WeakRef<platform::Text> Txt_RightTime;
    platform::WeakRef<platform::Object> Gobj_RightChoose;
    platform::WeakRef<platform::Button> Btn_TakeBack;
    platform::WeakRef<platform::Object> Gobj_TakeBackTimes;
    platform::WeakRef<platform::Text> Txt_TakeBackTimes;
    platform::WeakRef<platform::Button> Btn_Tip;
    platform::WeakRef<platform::Object> Gobj_TipsTimes;
    platform::WeakRef<platform::Text> Txt_TipsTimes;
    platform::WeakRef<platform::Button> Btn_MoreOne;
    platform::WeakRef<platform::Image> Img_MoreOne;
    platform::WeakRef<platform::Button> Btn_Next;
    platform::WeakRef<platform::Image> Img_Next;
    platform::WeakRef<platform::Button> Btn_NextDifficulty;
    platform::WeakRef<platform::Image> Img_NextDifficulty;
    platform::WeakRef<platform::Button> Btn_Jump;
    platform::WeakRef<platform::Object> Gobj_Top;
    platform::WeakRef<platform::Button> Btn_Restart;
    platform::WeakRef<platform::Button> Btn_Close;
    platform::WeakRef<platform::Button> Btn_Share;
    platform::WeakRef<platform::Button> Btn_Moves;
    platform::WeakRef<platform::Object> Gobj_Start;
    // The Chinese chess check banner.
    platform::WeakRef<platform::Object> Gobj_Check;
};

}  // namespace qipan
