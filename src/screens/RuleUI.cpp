/*
 * Builds the rules screen from the rule table and switches between its menu and its pages.
 * OnInitialize binds the controls and the pager, then InitPage makes one entry, one page and one
 * dot per row, all sharing the row's index. That index is what ties the parts together: an entry
 * passes it to ChooseRule, which turns the pager to it, and the pager reports it back to
 * OnMoveEnd, which lights the dot. The pager has to be bound before InitPage, which starts it.
 */
#include "screens/RuleUI.h"

#include <algorithm>

#include "Config/ConfigManager.h"
#include "board/GameDrawManager.h"
#include "data/PlayerData.h"
#include "media/CommonFunction.h"
#include "media/ResourceManager.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/ButtonListen.h"

namespace qipan {

namespace {

// Child `index` of `parent`, or a copy of `original` made for it (at the
// template's local position with z 0 and unit scale); `reused` tells which.
platform::Object* ChildOrCopy(platform::Object* parent, const platform::Object* original,
                              std::size_t index, bool& reused) {
    // Rows are handled in rising order, so child i either exists already or is the next copy to be
    // made. With two children present, rows 0 and 1 reuse them and row 2 gets a copy.
    reused = index < parent->ChildCount();
    if (reused) {
        return parent->Child(index);
    }
    platform::Object* copy = CommonFunction::Instantiate(original, parent);
    if (copy != nullptr) {
        platform::Transform& t = copy->GetTransform();
        platform::Vector3 p = original->GetTransform().LocalPosition();
        p.z = 0.0F;
        t.SetLocalPosition(p);
        t.SetLocalScale({1.0F, 1.0F, 1.0F});
        // A rect is placed by its anchored position, so that is carried over as well when both
        // objects have one.
        if (const platform::RectTransform* from = original->GetRectTransform()) {
            if (platform::RectTransform* to = copy->GetRectTransform()) {
                to->SetAnchoredPosition(from->AnchoredPosition());
            }
        }
    }
    return copy;
}

float Height(const platform::Object* object) {
    const platform::RectTransform* rect = object != nullptr ? object->GetRectTransform() : nullptr;
    return rect != nullptr ? rect->Size().y : 0.0F;
}

// A texture as a picture of its whole size; decoded ahead while the rule
// list shows, before its page is turned to.
std::shared_ptr<const platform::Sprite> WholeTexture(const std::string& name) {
    ResourceManager* resources = ResourceManager::Instance();
    auto texture = resources != nullptr ? resources->LoadTexture(name) : nullptr;
    // The null sprite returned here makes RuleContentItem::SetData switch the board image off.
    if (texture == nullptr) {
        return nullptr;
    }
    resources->PreloadTexture(texture);
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    // The rect covers the whole texture, and the page takes the board's proportions from it.
    sprite->rect = {0, 0, texture->width, texture->height};
    return sprite;
}

}  // namespace

void RuleUI::OnInitialize(platform::Object* uiRoot) {
    RuleUIBase::OnInitialize(uiRoot);
    ListenClick(Btn_Close, [this] { BtnEvnt_Close(); });
    ListenClick(Btn_CloseContent, [this] { BtnEvnt_CloseContent(); });
    if (platform::Button* close = Btn_Close.Get()) {
        UIManager::ChangeTopPosition(&close->GetObject());
    }
    if (platform::Button* close = Btn_CloseContent.Get()) {
        UIManager::ChangeTopPosition(&close->GetObject());
    }
    if (platform::Object* scroll = Gobj_RuleScrollView.Get()) {
        if (auto* pager = scroll->GetComponent<PageView_Horizontal>()) {
            PageView_Content = pager;
            // The callback captures this without owning it, so the pager must not report a move
            // after the screen is gone.
            pager->OnMoveEnd = [this](std::int32_t index) { OnMoveEnd(index); };
        }
    }
    InitPage();
}

void RuleUI::InitPage() {
    platform::Object* entries = Gobj_RuleItemParent.Get();
    platform::Object* pages = Gobj_RuleContentItemParent.Get();
    platform::Object* dots = Gobj_PageParent.Get();
    platform::Object* entry = Gobj_RuleItem.Get();
    platform::Object* page = Gobj_RuleContentItem.Get();
    platform::Object* dot = Gobj_PageItem.Get();
    const auto& table = ConfigManager::Instance().RuleData;
    // The six objects are needed together: if one is missing, nothing is built and the pager is
    // not started.
    if (entries == nullptr || pages == nullptr || dots == nullptr || entry == nullptr ||
        page == nullptr || dot == nullptr) {
        return;
    }
    entry->SetActive(false);
    page->SetActive(false);
    dot->SetActive(false);
    allRuleItem.clear();
    allRuleContentItem.clear();
    allPageItem.clear();
    // Children already under the parents are hidden first and the loop below shows again those it
    // uses. With five old children and four rows, the fifth stays hidden.
    for (platform::Object* parent : {entries, pages, dots}) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            parent->Child(i)->SetActive(false);
        }
    }
    const UIManager& screens = UIManager::Instance();
    const platform::Object* bottom = screens.BottomCanvas();
    const platform::RectTransform* bottomRect =
        bottom != nullptr ? bottom->GetRectTransform() : nullptr;
    // The width is both the page size and the step between pages, with 720 standing in when there
    // is no bottom canvas.
    const float width = bottomRect != nullptr ? bottomRect->Size().x : 720.0F;
    const GameDrawManager* board = GameDrawManager::Instance();
    const float boardScale = board != nullptr ? board->defalutScale : 1.0F;
    const ResourceManager* resources = ResourceManager::Instance();
    PlayerData* data = PlayerData::Instance();
    const EAppLanguage language = data != nullptr ? data->CurrentLanguage() : EAppLanguage::Chinese;
    // Without a table the list is empty: the loop is skipped, but the menu is still sized and the
    // pager still started.
    const std::vector<std::shared_ptr<const RuleData>> rows =
        table != nullptr ? table->GetDataList() : std::vector<std::shared_ptr<const RuleData>>{};
    const float entryHeight = Height(entry);
    const float dotCount = static_cast<float>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const auto index = static_cast<std::int32_t>(i);
        bool reused = false;
        if (platform::Object* e = ChildOrCopy(entries, entry, i, reused)) {
            e->SetName("RuleItem" + std::to_string(i));
            e->SetActive(true);
            // Entries are stacked downwards from the top. With an entry height of 80 and the gap
            // of 18 they sit at 0, -98, -196 and so on.
            if (platform::RectTransform* rect = e->GetRectTransform()) {
                rect->SetAnchoredPosition(
                    {0.0F, -static_cast<float>(i) * (entryHeight + kEntryGap)});
            }
            auto* item = e->GetComponent<RuleItem>();
            if (item == nullptr) {
                item = e->AddComponent<RuleItem>();
            }
            // The callback hands back the row index, which is also the page index. It captures the
            // screen, so the entry must not be tapped after the screen is destroyed.
            item->SetData("    " + row->Name(), row, index,
                          [this](std::int32_t chosen) { ChooseRule(chosen); });
            allRuleItem.emplace_back(item);
        }
        bool pageReused = false;
        if (platform::Object* p = ChildOrCopy(pages, page, i, pageReused)) {
            p->SetName("RuleContentItem" + std::to_string(i));
            p->SetActive(true);
            if (platform::RectTransform* rect = p->GetRectTransform()) {
                // Pages stand side by side, one width apart: at 720 wide they are at 0, 720, 1440.
                rect->SetAnchoredPosition({static_cast<float>(i) * width, 0.0F});
            }
            auto* content = p->GetComponent<RuleContentItem>();
            if (content == nullptr) {
                content = p->AddComponent<RuleContentItem>();
            }
            auto word = resources != nullptr
                            ? resources->LoadSpriteForAtlas(
                                  CommonFunction::GetSpriteNameByType(row->WordID, language))
                            : nullptr;
            content->SetData(row->Name(), row, std::move(word), WholeTexture(row->ChessboardID),
                             boardScale, width);
            allRuleContentItem.emplace_back(content);
            // One reused page is enough to set the flag, and it stays set for the later rows and
            // for the InitStart call below.
            reInitPage = reInitPage || pageReused;
        }
        bool dotReused = false;
        if (platform::Object* d = ChildOrCopy(dots, dot, i, dotReused)) {
            d->SetName("PageItem" + std::to_string(i));
            d->SetActive(true);
            // The row of dots is centred on 0. Four dots at a gap of 36 land at -54, -18, 18 and
            // 54, and a single dot at 0.
            if (platform::RectTransform* rect = d->GetRectTransform()) {
                rect->SetAnchoredPosition(
                    {(static_cast<float>(i) - (dotCount - 1.0F) / 2.0F) * kDotGap, 0.0F});
            }
            if (auto* toggle = d->GetComponent<platform::Toggle>()) {
                // The first dot starts lit to match the pager's start on page 0. The dots only
                // display the page, so their listeners are not called and the player cannot press
                // them.
                toggle->SetIsOnWithoutNotify(i == 0);
                toggle->SetInteractable(false);
                // OnMoveEnd matches dots to pages by their place in this list, so the order of the
                // rows has to be kept.
                allPageItem.emplace_back(toggle);
            }
        }
    }
    // The menu's list is as tall as its entries, so that the scroll view
    // reaches the last of them.
    if (platform::RectTransform* list = entries->GetRectTransform(); list != nullptr) {
        const float count = static_cast<float>(rows.size());
        // There is one gap fewer than entries: four of height 80 give 4 * 98 - 18 = 374. The test
        // for 0 keeps an empty list from getting a height of -18.
        const float tall = count > 0.0F ? count * (entryHeight + kEntryGap) - kEntryGap : 0.0F;
        list->SetSizeDelta({list->SizeDelta().x, tall});
        // A short menu (Gomoku's four rules) has no empty half panel under it.
        FitMenuPanel(tall);
    }
    if (PageView_Horizontal* pager = PageView_Content.Get()) {
        auto* content = pages->GetRectTransform();
        // The pager starts only after the pages are made and placed under its content.
        pager->InitStart(content, reInitPage);
        pager->SetPageTo(0, true);
    }
}

void RuleUI::FitMenuPanel(float listHeight) {
    platform::Object* panel = Gobj_CenterSize.Get();
    platform::RectTransform* rect = panel != nullptr ? panel->GetRectTransform() : nullptr;
    if (rect == nullptr) {
        return;
    }
    // The template's size and place are read once, before the first change. Reading them again
    // later would take the already shortened panel as the template and shift it further each time.
    if (menuPanelHeight_ <= 0.0F) {
        menuPanelHeight_ = rect->SizeDelta().y;
        menuPanelY_ = rect->AnchoredPosition().y;
    }
    // The panel can shrink but not grow past the template; a longer list has to scroll. A list of
    // 374 in a panel of 700 gives 434, and the panel then moves up by (700 - 434) / 2 = 133.
    const float height = std::min(menuPanelHeight_, listHeight + kMenuPadding);
    rect->SetSizeDelta({rect->SizeDelta().x, height});
    // The pivot is the panel's centre: half the height taken off moves it up
    // by as much, so its top stays under the title.
    rect->SetAnchoredPosition(
        {rect->AnchoredPosition().x, menuPanelY_ + (menuPanelHeight_ - height) / 2.0F});
}

void RuleUI::OnShow(const MessageContent&) {
    // Each showing starts on the menu, even if the player left the screen from a page.
    ShowMenu(true);
}

// Exactly one of the two halves is meant to be active, so both are set here together and other
// methods switch through this one.
void RuleUI::ShowMenu(bool menu) {
    if (platform::Object* m = Gobj_RuleMenu.Get()) {
        m->SetActive(menu);
    }
    if (platform::Object* c = Gobj_Content.Get()) {
        c->SetActive(!menu);
    }
}

void RuleUI::ChooseRule(std::int32_t index) {
    ShowMenu(false);
    if (PageView_Horizontal* pager = PageView_Content.Get()) {
        pager->SetPageTo(index, true);
    }
}

void RuleUI::OnMoveEnd(std::int32_t index) {
    // Every dot is set, not just the new one, so the previously lit dot goes out. An index outside
    // the list turns all of them off.
    for (std::size_t i = 0; i < allPageItem.size(); ++i) {
        if (platform::Toggle* dot = allPageItem[i].Get()) {
            dot->SetIsOnWithoutNotify(static_cast<std::int32_t>(i) == index);
        }
    }
}

void RuleUI::BtnEvnt_CloseContent() {
    ShowMenu(true);
}

void RuleUI::BtnEvnt_Close() {
    UIManager::Instance().ShowGameUI(ScreenNav::GameMenu());
    UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace qipan
