/*
 * Shows one chapter of levels at a time: OnShow picks a chapter, and BuildChapter turns it into
 * list, background, title and arrows. The arrow buttons only change mBigLevelID and run
 * BuildChapter again, so the state that depends on the chapter is refreshed in one place. The
 * recycling list calls back into UpdateItem, which reads the level numbers BuildChapter stored.
 * Scrolling feeds a value from 0 to 1 into OnScrollbar, which slides the background. Stars in
 * PlayerData decide which chapters are open.
 */
#include "screens/SmallLevelUI.h"

#include <algorithm>

#include "Config/ConfigManager.h"
#include "app/frame/GlobalConst.h"
#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "media/ResourceManager.h"
#include "platform/core/Scene.h"
#include "screens/HintManager.h"
#include "screens/LevelText.h"
#include "screens/ScreenNav.h"
#include "screens/SmallLevelItem.h"
#include "screens/UIManager.h"
#include "widgets/ButtonListen.h"
#include "widgets/UIDynamicItem.h"

namespace qipan {

namespace {

// Distance between the level ids of neighbouring chapters. The remainder of an id by this span is
// the level's place in its chapter, counted from 1.
constexpr std::uint32_t kChapterSpan = GlobalConst::SMALLLEVEL_MAXCOUNT;

// Level id 0 means no level and never has stars; without player data nothing counts as won.
bool HasStars(std::uint32_t levelId) {
    PlayerData* data = PlayerData::Instance();
    return levelId != 0 && data != nullptr && data->GetLevelData(levelId) > 0;
}

platform::RectTransform* RectOf(const platform::WeakRef<platform::Button>& button) {
    platform::Button* b = button.Get();
    return b != nullptr ? b->GetObject().GetRectTransform() : nullptr;
}

}  // namespace

// Unlock level 0 opens a chapter here, while HasStars alone says false for 0; ChooseChapter relies
// on that difference.
bool SmallLevelUI::ChapterOpen(const BigLevelData& chapter) {
    return chapter.UnlockLevel == 0 || HasStars(chapter.UnlockLevel);
}

// The base class must bind the references first, since the listeners below are attached through
// them.
void SmallLevelUI::OnInitialize(platform::Object* uiRoot) {
    SmallLevelUIBase::OnInitialize(uiRoot);
    ListenClick(Btn_Close, [this] { BtnEvnt_Close(); });
    ListenClick(Btn_Left, [this] { BtnEvnt_Left(); });
    ListenClick(Btn_Right, [this] { BtnEvnt_Right(); });
    ListenClick(Btn_AI, [this] { BtnEvnt_AI(); });
    ListenClick(Btn_Double, [this] { BtnEvnt_Double(); });
    ListenClick(Btn_Level, [this] { BtnEvnt_Level(); });
    // The background moves from its rest at the bottom (the chapter's first
    // level in view) to its top edge at the layer's top (the last level).
    const platform::Object* bottom = UIManager::Instance().BottomCanvas();
    // On a 1280 high layer the end position is 1280 - 2048 = -768, so the background slides down
    // 768 units over the whole scroll range. 1280 also stands in when there is no layer to
    // measure.
    const platform::RectTransform* layer = bottom != nullptr ? bottom->GetRectTransform() : nullptr;
    const float height = layer != nullptr ? layer->Size().y : 1280.0F;
    PosBGEnd = {0.0F, height - kBackgroundHeight};
    if (platform::ScrollRect* scroll = ScrR_ScrollView.Get()) {
        scroll->OnValueChanged().AddListener([this](platform::Vector2 p) { OnScrolled(p); });
    }
    if (platform::Scrollbar* bar = Scrollbar_Vertical.Get()) {
        bar->OnValueChanged().AddListener([this](float v) { OnScrollbar(v); });
    }
    if (platform::RectTransform* top = Rect_Top.Get()) {
        UIManager::ChangeTopPosition(&top->GetObject());
    }
}

void SmallLevelUI::OnShow(const MessageContent& paras) {
    ChooseChapter();
    // A chapter asked for (the result screen's return, the level-number
    // entry) is shown even when a newer one is open.
    if (const std::uint32_t* chapter = ContentAt<std::uint32_t>(paras, 0)) {
        // An id the table does not know is ignored, and the chapter picked by ChooseChapter stays.
        const auto& table = ConfigManager::Instance().BigLevelData;
        if (table != nullptr && table->GetData(*chapter) != nullptr) {
            mBigLevelID = *chapter;
        }
    }
    BuildChapter();
}

// The last chapter whose unlock level has stars wins. With unlock levels 0, A and B and stars only
// on A, the result is chapter 2. If none qualifies, mBigLevelID keeps its value, which starts at
// 1. The list position is used as the chapter id, so the table must list chapters in id order from
// 1 without gaps.
void SmallLevelUI::ChooseChapter() {
    mBigLevelList.clear();
    const auto& table = ConfigManager::Instance().BigLevelData;
    if (table == nullptr) {
        return;
    }
    mBigLevelList = table->GetDataList();
    for (std::size_t i = 1; i <= mBigLevelList.size(); ++i) {
        const auto& chapter = mBigLevelList[i - 1];
        if (chapter != nullptr && HasStars(chapter->UnlockLevel)) {
            mBigLevelID = static_cast<std::uint32_t>(i);
        }
    }
}

// Ids, current level and lock state are set before the list is filled, because UpdateItem reads
// them for each node.
void SmallLevelUI::BuildChapter() {
    const auto& table = ConfigManager::Instance().BigLevelData;
    mCurBigLevelData = table != nullptr ? table->GetData(mBigLevelID) : nullptr;
    if (mCurBigLevelData == nullptr) {
        HintManager::Instance().ShowHint("数据错误");
        BtnEvnt_Close();
        return;
    }
    // If the span were 100, chapter 2 would start at level 201.
    mStartID = mBigLevelID * kChapterSpan + 1;
    PlayerData* data = PlayerData::Instance();
    mCurLevelID = data != nullptr ? data->GetCurLevelID(mBigLevelID) : mStartID;
    mCurBigLevelState = ChapterOpen(*mCurBigLevelData);
    const std::int32_t count = std::max(0, mCurBigLevelData->LevelNum);
    if (UIDynamic* list = Dynamic_Content.Get()) {
        list->UpdateItem = [this](platform::Object* cell, std::int32_t index) {
            UpdateItem(cell, index);
        };
        list->Init(count);
        // Index 0 is the chapter's last level, so the level in place k sits at index count - k.
        // With 20 levels and the fifth one current, the list jumps to index 15.
        list->JumpToIndex(count - static_cast<std::int32_t>(mCurLevelID % kChapterSpan));
    }
    if (const platform::ScrollRect* scroll = ScrR_ScrollView.Get()) {
        // Places the background for the current scroll position without waiting for a scroll
        // event.
        OnScrolled(scroll->NormalizedPosition());
    }
    if (platform::Text* name = Txt_levelTxt.Get()) {
        PlayerData* player = PlayerData::Instance();
        name->SetText(mCurBigLevelData->Name(player != nullptr ? player->CurrentLanguage()
                                                               : EAppLanguage::Chinese));
    }
    NudgeLeft();
    NudgeRight();
    SetBackground();
}

void SmallLevelUI::SetBackground() {
    platform::Image* image = Img_LevelBG.Get();
    ResourceManager* resources = ResourceManager::Instance();
    GameLogic* logic = GameLogic::Instance();
    if (image == nullptr || resources == nullptr) {
        return;
    }
    // Without game logic the Gomoku picture is used; if the sprite fails to load, the old picture
    // stays.
    const bool gomoku = logic == nullptr || logic->GameType() == GameType::Gomoku;
    if (auto sprite = resources->LoadSprite(gomoku ? "tu_guanka_bg" : "xq_tu_guanka_bg")) {
        image->SetSprite(std::move(sprite));
    }
}

// Turns the list index around so that the first level lies at the bottom. With mStartID 201 and 20
// levels, last is 220: index 0 binds level 220 and index 19 binds level 201.
void SmallLevelUI::UpdateItem(platform::Object* cell, std::int32_t index) {
    if (cell == nullptr || mCurBigLevelData == nullptr) {
        return;
    }
    // A recycled cell still has its component, so it is bound again instead of getting a second
    // one.
    SmallLevelItem* item = cell->GetComponent<SmallLevelItem>();
    if (item == nullptr) {
        item = cell->AddComponent<SmallLevelItem>();
    }
    // A negative LevelNum is raised to 0 before the cast, which would otherwise make it a huge
    // unsigned count.
    const auto levels = static_cast<std::uint32_t>(std::max(0, mCurBigLevelData->LevelNum));
    const std::uint32_t last = mStartID + levels - 1;
    item->SetData(last - static_cast<std::uint32_t>(index), mStartID, mCurLevelID,
                  mCurBigLevelState, last);
    DrawLowerNodesFirst(cell->Parent());
}

void SmallLevelUI::DrawLowerNodesFirst(platform::Object* content) {
    // A node's line reaches up to the node above: the lower node is drawn
    // first, so the stars of the node above lie over the line's end.
    if (content == nullptr) {
        return;
    }
    // The children are collected first, because SetSiblingIndex changes the very order this loop
    // walks.
    std::vector<std::pair<std::int32_t, platform::Object*>> nodes;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        platform::Object* child = content->Child(i);
        const UIDynamicItem* marker = child->GetComponent<UIDynamicItem>();
        nodes.emplace_back(marker != nullptr ? marker->Index() : -1, child);
    }
    // The highest index is the lowest node and comes first. Children without a marker count as -1
    // and end up last, in their old order: 3, none, 5 becomes 5, 3, none.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].second->SetSiblingIndex(static_cast<int>(i));
    }
}

void SmallLevelUI::Nudge(platform::WeakRef<platform::Button>& button, platform::Vector2& rest,
                         platform::TweenHandle& tween, float direction, bool run) {
    platform::RectTransform* rect = RectOf(button);
    // The sign of direction selects the flag, so it must match the button and rest passed in:
    // negative for left, positive for right.
    bool& known = direction < 0.0F ? leftRest_ : rightRest_;
    if (rect == nullptr) {
        return;
    }
    // An arrow that leads nowhere stays still and pales.
    if (auto* image = rect->GetObject().GetComponent<platform::Image>()) {
        image->SetAlpha(run ? 1.0F : kQuietArrowAlpha);
    }
    if (!run) {
        // The tween may stop anywhere in its swing, so the arrow is put back at its rest
        // afterwards.
        tween.Kill();
        tween = {};
        if (known) {
            rect->SetAnchoredPosition(rest);
        }
        return;
    }
    // Going back to the known rest before reading it keeps a position in mid-swing from becoming
    // the new rest, which would make the arrow drift with each rebuild.
    if (known) {
        rect->SetAnchoredPosition(rest);
    }
    rest = rect->AnchoredPosition();
    known = true;
    platform::Scene* scene = ScreenNav::SceneOf(Tran_UIRoot.Get());
    // A running nudge is kept; a second tween would fight it over the same position.
    if (scene == nullptr || tween.IsActive()) {
        return;
    }
    tween = scene->Tweens()
                .MoveAnchored(*rect, {rest.x + direction * kNudge, rest.y}, kNudgeSeconds)
                .SetLoops(platform::TweenRunner::kInfinite, platform::LoopType::Yoyo);
}

void SmallLevelUI::NudgeLeft() {
    Nudge(Btn_Left, tempLeft, leftArrow, -1.0F, mBigLevelID != 1);
}

void SmallLevelUI::NudgeRight() {
    const std::uint32_t count = static_cast<std::uint32_t>(mBigLevelList.size());
    // The same key as in BtnEvnt_Right, so arrow and button judge the same chapter.
    const std::uint32_t key = mBigLevelID == count ? mBigLevelID : mBigLevelID + 1;
    const auto& table = ConfigManager::Instance().BigLevelData;
    const auto next = table != nullptr ? table->GetData(key) : nullptr;
    Nudge(Btn_Right, tempRight, rightArrow, 1.0F, next == nullptr || ChapterOpen(*next));
}

void SmallLevelUI::OnScrolled(platform::Vector2 position) {
    OnScrollbar(position.y);
}

void SmallLevelUI::OnScrollbar(float value) {
    if (platform::RectTransform* background = Rect_LevelBG.Get()) {
        // The clamp keeps the background between rest and PosBGEnd when the list is pulled past
        // its ends. With an end of -768, a value of 0.5 gives y = -384.
        const float v = std::clamp(value, 0.0F, 1.0F);
        background->SetAnchoredPosition({v * PosBGEnd.x, v * PosBGEnd.y});
    }
}

void SmallLevelUI::BtnEvnt_Close() {
    ScreenNav::Go(ScreenNav::GameMenu(), NAME);
}

void SmallLevelUI::BtnEvnt_Left() {
    // Chapter ids start at 1, and the unsigned id must not be counted below that.
    if (mBigLevelID == 1) {
        return;
    }
    --mBigLevelID;
    BuildChapter();
}

void SmallLevelUI::BtnEvnt_Right() {
    const std::uint32_t count = static_cast<std::uint32_t>(mBigLevelList.size());
    const std::uint32_t key = mBigLevelID == count ? mBigLevelID : mBigLevelID + 1;
    const auto& table = ConfigManager::Instance().BigLevelData;
    const auto next = table != nullptr ? table->GetData(key) : nullptr;
    // A locked chapter only brings up the hint; mBigLevelID and the list stay as they are.
    if (next != nullptr && !ChapterOpen(*next)) {
        HintManager::Instance().ShowHint(LevelText::ClearCurrentFirst());
        return;
    }
    mBigLevelID = key;
    BuildChapter();
}

void SmallLevelUI::BtnEvnt_AI() {
    ScreenNav::Go("ModelAIUI", NAME);
}

void SmallLevelUI::BtnEvnt_Double() {
    // The two-player game is entered before its screen is opened.
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->EnterGame(GameModel::Double, 0);
    }
    ScreenNav::Go("GameUI", NAME);
}

void SmallLevelUI::BtnEvnt_Level() {
    // An empty message asks for no chapter, so the choice falls back to ChooseChapter, even if the
    // player had browsed elsewhere.
    OnShow({});
}

void SmallLevelUI::OnDestory() {
    // The nudges loop without end, so they must be killed here rather than left to finish.
    leftArrow.Kill();
    rightArrow.Kill();
}

}  // namespace qipan
