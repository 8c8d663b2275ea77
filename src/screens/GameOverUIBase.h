// GameOverUIBase: binding of the result screen "GameOverUI".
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

// Holds the widget references of the result screen, so the derived screen works with fields and
// needs no paths of its own. Every field is a weak reference: the screen does not own the objects,
// and a field yields nothing before OnInitialize has run.
class GameOverUIBase : public UIBase {
public:
    // A derived override has to call this before it touches a field. The paths are plain strings
    // counted from uiRoot, so the compiler cannot notice when an object is renamed or moved in the
    // layout; the path here must change with it.
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::Button;
        using platform::Text;
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        // Gobj_BG and Gobj_bg on the next line differ only in case but are two objects: this one
        // sits directly under the screen's root, the other is the panel at Root/bg that holds the
        // tips and adTemp.
        Gobj_BG = UIBind::ObjectRef(uiRoot, "BG");
        Gobj_bg = UIBind::ObjectRef(uiRoot, "Root/bg");
        Gobj_Tip = UIBind::ObjectRef(uiRoot, "Root/bg/Tip");
        // Tip has two blocks side by side, this one and TipLevelWin. In both of them a value text
        // is the child of its label, so a label that moves takes its value along.
        Gobj_TipModelAIWin = UIBind::ObjectRef(uiRoot, "Root/bg/Tip/TipModelAIWin");
        Txt_TipWin = UIBind::Ref<Text>(uiRoot, "Root/bg/Tip/TipModelAIWin/TipWin");
        Txt_TipWinValue = UIBind::Ref<Text>(uiRoot, "Root/bg/Tip/TipModelAIWin/TipWin/TipWinValue");
        Txt_TipWinRate = UIBind::Ref<Text>(uiRoot, "Root/bg/Tip/TipModelAIWin/TipWinRate");
        Txt_TipWinRateValue =
            UIBind::Ref<Text>(uiRoot, "Root/bg/Tip/TipModelAIWin/TipWinRate/TipWinRateValue");
        Gobj_TipLevelWin = UIBind::ObjectRef(uiRoot, "Root/bg/Tip/TipLevelWin");
        Txt_TipWinTime = UIBind::Ref<Text>(uiRoot, "Root/bg/Tip/TipLevelWin/TipWinTime");
        Txt_TipWinTimeValue =
            UIBind::Ref<Text>(uiRoot, "Root/bg/Tip/TipLevelWin/TipWinTime/TipWinTimeValue");
        Txt_TipWinStep = UIBind::Ref<Text>(uiRoot, "Root/bg/Tip/TipLevelWin/TipWinStep");
        Txt_TipWinStepValue =
            UIBind::Ref<Text>(uiRoot, "Root/bg/Tip/TipLevelWin/TipWinStep/TipWinStepValue");
        // Bound as a RectTransform and not as an object, so its size and position can be read
        // directly. The two corner objects below are its children.
        Rect_adTemp = UIBind::Ref<platform::RectTransform>(uiRoot, "Root/bg/adTemp");
        Gobj_topLeft = UIBind::ObjectRef(uiRoot, "Root/bg/adTemp/topLeft");
        Gobj_bottomRight = UIBind::ObjectRef(uiRoot, "Root/bg/adTemp/bottomRight");
        // The eight outcome pictures are siblings under Root/Result, each with its own reference,
        // so showing one does not hide another: whoever shows one has to hide the rest.
        Gobj_Win = UIBind::ObjectRef(uiRoot, "Root/Result/Win");
        Gobj_Lose = UIBind::ObjectRef(uiRoot, "Root/Result/Lose");
        Gobj_Draw = UIBind::ObjectRef(uiRoot, "Root/Result/Draw");
        Gobj_WinBlack = UIBind::ObjectRef(uiRoot, "Root/Result/WinBlack");
        Gobj_WinWhite = UIBind::ObjectRef(uiRoot, "Root/Result/WinWhite");
        Gobj_WinRed = UIBind::ObjectRef(uiRoot, "Root/Result/WinRed");
        Gobj_WhiteCatchLose = UIBind::ObjectRef(uiRoot, "Root/Result/WhiteCatchLose");
        Gobj_RedCatchLose = UIBind::ObjectRef(uiRoot, "Root/Result/RedCatchLose");
        // Reason stands beside Result and bg under Root and is a child of neither, so moving the
        // panel does not move it.
        Gobj_Reason = UIBind::ObjectRef(uiRoot, "Root/Reason");
        Txt_Reason = UIBind::Ref<Text>(uiRoot, "Root/Reason/Text");
        // The parent of both button groups, AIModel and Files, so the whole row can be shown or
        // moved through this one object.
        Gobj_Btn = UIBind::ObjectRef(uiRoot, "Root/Btn");
        Btn_Sure = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/AIModel/Sure"));
        Btn_Moves = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/Files/Moves"));
        Btn_Export = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/Files/Export"));
        // The same path as Btn_Sure: this is the Image component on the button's own object. If
        // the button moves in the layout, both paths change.
        Img_Sure = UIBind::Ref<platform::Image>(uiRoot, "Root/Btn/AIModel/Sure");
        Btn_MoreOne = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/AIModel/MoreOne"));
        Btn_Next = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/AIModel/Next"));
        Btn_Menu = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/AIModel/Menu"));
        Btn_TakeBack = WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/AIModel/TakeBack"));
        Btn_NextDifficulty =
            WeakRef<Button>(UIButton::Bind(uiRoot, "Root/Btn/AIModel/NextDifficulty"));
    }

protected:
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_BG;
    platform::WeakRef<platform::Object> Gobj_bg;
    platform::WeakRef<platform::Object> Gobj_Tip;
    platform::WeakRef<platform::Object> Gobj_TipModelAIWin;
    platform::WeakRef<platform::Text> Txt_TipWin;
    platform::WeakRef<platform::Text> Txt_TipWinValue;
    platform::WeakRef<platform::Text> Txt_TipWinRate;
    platform::WeakRef<platform::Text> Txt_TipWinRateValue;
    platform::WeakRef<platform::Object> Gobj_TipLevelWin;
    platform::WeakRef<platform::Text> Txt_TipWinTime;
    platform::WeakRef<platform::Text> Txt_TipWinTimeValue;
    platform::WeakRef<platform::Text> Txt_TipWinStep;
    platform::WeakRef<platform::Text> Txt_TipWinStepValue;
    platform::WeakRef<platform::RectTransform> Rect_adTemp;
    platform::WeakRef<platform::Object> Gobj_topLeft;
    platform::WeakRef<platform::Object> Gobj_bottomRight;
    platform::WeakRef<platform::Object> Gobj_Win;
    platform::WeakRef<platform::Object> Gobj_Lose;
    platform::WeakRef<platform::Object> Gobj_Draw;
    platform::WeakRef<platform::Object> Gobj_WinBlack;
    platform::WeakRef<platform::Object> Gobj_WinWhite;
    platform::WeakRef<platform::Object> Gobj_WinRed;
    platform::WeakRef<platform::Object> Gobj_WhiteCatchLose;
    platform::WeakRef<platform::Object> Gobj_RedCatchLose;
    // Why the game ended, under the outcome picture.
    platform::WeakRef<platform::Object> Gobj_Reason;
    platform::WeakRef<platform::Text> Txt_Reason;
    platform::WeakRef<platform::Object> Gobj_Btn;
    platform::WeakRef<platform::Button> Btn_Sure;
    platform::WeakRef<platform::Button> Btn_Moves;
    platform::WeakRef<platform::Button> Btn_Export;
    platform::WeakRef<platform::Image> Img_Sure;
    platform::WeakRef<platform::Button> Btn_MoreOne;
    platform::WeakRef<platform::Button> Btn_Next;
    platform::WeakRef<platform::Button> Btn_Menu;
    platform::WeakRef<platform::Button> Btn_TakeBack;
    platform::WeakRef<platform::Button> Btn_NextDifficulty;
};

}  // namespace qipan
