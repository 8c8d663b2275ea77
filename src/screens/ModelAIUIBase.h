// ModelAIUIBase: binding of the computer-opponent screen "ModelAIUI".
#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/UIBase.h"
#include "widgets/UIBind.h"
#include "widgets/UIButton.h"

namespace qipan {

// Collects weak references to the controls of the computer-opponent template, so the derived
// screen works with fields instead of path strings. Nothing is owned here: a reference may come
// back null, and ModelAIUI tests each pointer before using it.
class ModelAIUIBase : public UIBase {
public:
    // Has to run before the derived screen adds listeners or builds its list, as both start from
    // these references.
    void OnInitialize(platform::Object* uiRoot) override {
        using platform::WeakRef;
        Tran_UIRoot = WeakRef<platform::Object>(uiRoot);
        Gobj_CenterSize = UIBind::ObjectRef(uiRoot, "CenterSize");
        // The list of strengths. It is a different node from the top-level "Grid" further down,
        // which holds the mode and back buttons.
        Gobj_Grid = UIBind::ObjectRef(uiRoot, "CenterSize/Grid");
        // Sits on the same node as the list; each cloned item joins this group, so one strength is
        // chosen at a time.
        ToggleGroup_Grid = UIBind::Ref<platform::ToggleGroup>(uiRoot, "CenterSize/Grid");
        // The item that BuildItems hides and copies for each row of the level table.
        Gobj_AILeveItem = UIBind::ObjectRef(uiRoot, "CenterSize/Grid/AILeveItem");
        Gobj_FstGrid = UIBind::ObjectRef(uiRoot, "CenterSize/FstGrid");
        ToggleGroup_FstGrid = UIBind::Ref<platform::ToggleGroup>(uiRoot, "CenterSize/FstGrid");
        Toggle_playerItem = UIBind::Ref<platform::Toggle>(uiRoot, "CenterSize/FstGrid/playerItem");
        // The node is called "aItem" although the field says aiItem; the lookup goes by the
        // string, so the two must not be "aligned" here alone.
        Toggle_aiItem = UIBind::Ref<platform::Toggle>(uiRoot, "CenterSize/FstGrid/aItem");
        Gobj_aItem = UIBind::ObjectRef(uiRoot, "CenterSize/FstGrid/aItem");
        Btn_startGame = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "CenterSize/startGame"));
        Img_startGame = UIBind::Ref<platform::Image>(uiRoot, "CenterSize/startGame");
        // From here on the paths start at the root's own "Grid", outside CenterSize.
        Btn_AI = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/AI"));
        Img_AI = UIBind::Ref<platform::Image>(uiRoot, "Grid/AI");
        Btn_Double = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Double"));
        Img_Double = UIBind::Ref<platform::Image>(uiRoot, "Grid/Double");
        Btn_Level = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Level"));
        Img_Level = UIBind::Ref<platform::Image>(uiRoot, "Grid/Level");
        Btn_Close = WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Close"));
    }

protected:
    // Protected, so the derived screen reads these directly; they stay empty until OnInitialize
    // has run.
    platform::WeakRef<platform::Object> Tran_UIRoot;
    platform::WeakRef<platform::Object> Gobj_CenterSize;
    platform::WeakRef<platform::Object> Gobj_Grid;
    platform::WeakRef<platform::ToggleGroup> ToggleGroup_Grid;
    platform::WeakRef<platform::Object> Gobj_AILeveItem;
    platform::WeakRef<platform::Object> Gobj_FstGrid;
    platform::WeakRef<platform::ToggleGroup> ToggleGroup_FstGrid;
    // Being on means the player moves first, and this state is what gets stored and passed to
    // GameLogic.
    platform::WeakRef<platform::Toggle> Toggle_playerItem;
    platform::WeakRef<platform::Toggle> Toggle_aiItem;
    platform::WeakRef<platform::Object> Gobj_aItem;
    platform::WeakRef<platform::Button> Btn_startGame;
    platform::WeakRef<platform::Image> Img_startGame;
    // Wired to a handler that does nothing, since this is the screen that button stands for.
    platform::WeakRef<platform::Button> Btn_AI;
    platform::WeakRef<platform::Image> Img_AI;
    platform::WeakRef<platform::Button> Btn_Double;
    platform::WeakRef<platform::Image> Img_Double;
    platform::WeakRef<platform::Button> Btn_Level;
    platform::WeakRef<platform::Image> Img_Level;
    platform::WeakRef<platform::Button> Btn_Close;
};

}  // namespace qipan
