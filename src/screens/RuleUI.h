// RuleUI: the rule pages of the current game. It opens on a title menu, one
// entry per row of the rule table; an entry opens the pages at its page,
// which the player pages through by dragging (one page per drag, snapping)
// with a dot per page showing where he is; CloseContent returns to the
// menu. Built once per screen object, when it is initialized (the screen
// manager destroys the screen when the player leaves for the start screen,
// so the other game's rules are built afresh).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/WeakRef.h"
#include "platform/ui/Toggle.h"
#include "screens/RuleContentItem.h"
#include "screens/RuleItem.h"
#include "screens/RuleUIBase.h"

namespace qipan {

class RuleUI : public RuleUIBase {
public:
    static constexpr const char* NAME = "RuleUI";
    static constexpr float kEntryGap = 18.0F;
    static constexpr float kDotGap = 36.0F;
    // The menu panel's room above and below its list.
    static constexpr float kMenuPadding = 60.0F;

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;

    void BtnEvnt_Close();
    void BtnEvnt_CloseContent();
    void ChooseRule(std::int32_t index);
    void OnMoveEnd(std::int32_t index);

    PageView_Horizontal* Pager() const { return PageView_Content.Get(); }
    const std::vector<platform::WeakRef<platform::Toggle>>& Dots() const { return allPageItem; }
    bool reInitPage = false;

private:
    void InitPage();
    // Gives the menu panel the height of a list of `listHeight` when that
    // is less than the template's, keeping the panel's top edge.
    void FitMenuPanel(float listHeight);
    void ShowMenu(bool menu);

    std::vector<platform::WeakRef<RuleItem>> allRuleItem;
    std::vector<platform::WeakRef<RuleContentItem>> allRuleContentItem;
    std::vector<platform::WeakRef<platform::Toggle>> allPageItem;
    platform::WeakRef<PageView_Horizontal> PageView_Content;
    // The menu panel's height and place in the template (0 until read).
    float menuPanelHeight_ = 0.0F;
    float menuPanelY_ = 0.0F;
};

}  // namespace qipan
