/*
 * Runs one cell of a chapter's level list: its lock, picture, stars, current-level pin and the
 * dashed line to the next level. SetData is the entry point and may be called again to reuse a
 * cell for another level; it binds the nodes on the first call, then works everything out from the
 * level table and the player's stored stars. The helpers read mLevelData, so it has to be set
 * before they run. A tap reads the lock back from the cell and either names the level to win first
 * or opens the game.
 */
#include "screens/SmallLevelItem.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Config/ConfigManager.h"
#include "app/frame/GlobalConst.h"
#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "host/InlandSdkTools.h"
#include "media/ResourceManager.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/HintManager.h"
#include "screens/LevelText.h"
#include "screens/ScreenNav.h"
#include "widgets/StarItem.h"

namespace qipan {

namespace {

constexpr std::uint32_t kChapterSpan = GlobalConst::SMALLLEVEL_MAXCOUNT;

std::shared_ptr<const SmallLevelData> LevelRow(std::uint32_t id) {
    const auto& table = ConfigManager::Instance().SmallLevelData;
    return table != nullptr ? table->GetData(id) : nullptr;
}

// Without a player store the level counts as not won.
std::int32_t StarsOf(std::uint32_t id) {
    PlayerData* data = PlayerData::Instance();
    return data != nullptr ? data->GetLevelData(id) : 0;
}

void SetSprite(platform::Image* image, const std::string& name) {
    ResourceManager* resources = ResourceManager::Instance();
    if (image == nullptr || resources == nullptr) {
        return;
    }
    // A sprite that can't be loaded leaves the image as it was.
    if (auto sprite = resources->LoadSpriteForAtlas(name)) {
        image->SetSprite(std::move(sprite));
    }
}

}  // namespace

void SmallLevelItem::Bind() {
    // SetData calls Bind each time; without the guard every reuse would add another click
    // listener, and one tap would be handled several times.
    if (bound_) {
        return;
    }
    bound_ = true;
    platform::Object& self = GetObject();
    platform::Object* centre = self.Find("RTCenter");
    RTCenter = platform::WeakRef<platform::RectTransform>(
        centre != nullptr ? centre->GetRectTransform() : nullptr);
    if (platform::Object* line = self.Find("RTCenter/RTLine")) {
        RTLine = platform::WeakRef<platform::RectTransform>(line->GetRectTransform());
    }
    if (platform::Object* picture = self.Find("RTCenter/bg")) {
        bg = platform::WeakRef<platform::Image>(picture->GetComponent<platform::Image>());
        if (auto* button = picture->GetComponent<platform::Button>()) {
            button->OnClick().AddListener(
                platform::BasicCallback<>(this, &SmallLevelItem::OnClickedChoose));
        }
    }
    if (platform::Object* name = self.Find("RTCenter/Txt_Name")) {
        Txt_Name = platform::WeakRef<platform::Text>(name->GetComponent<platform::Text>());
    }
    Gobj_IsCurrent = platform::WeakRef<platform::Object>(self.Find("RTCenter/Gobj_IsCurrent"));
    Gobj_Lock = platform::WeakRef<platform::Object>(self.Find("RTCenter/Gobj_Lock"));
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        platform::Object* star = self.Find("RTCenter/Stars/Star" + std::to_string(i));
        if (star == nullptr) {
            continue;
        }
        StarItem* item = star->GetComponent<StarItem>();
        stars_[i] =
            platform::WeakRef<StarItem>(item != nullptr ? item : star->AddComponent<StarItem>());
    }
}

// The lock node's active flag is the only record of the state, so SetData must set it before a tap
// can be judged. A cell without that node counts as open.
bool SmallLevelItem::Locked() const {
    const platform::Object* lock = Gobj_Lock.Get();
    return lock != nullptr && lock->ActiveSelf();
}

bool SmallLevelItem::IsCurrent() const {
    const platform::Object* pin = Gobj_IsCurrent.Get();
    return pin != nullptr && pin->ActiveSelf();
}

// Take lvid 10005 with startId 10001 and no stars on it: with stars on 10004 it is open, with none
// it is locked and the tap's hint refers to 10004. If 10004 has no row, the cell falls back to the
// chapter's own state, bigUnlock, just as the first level does.
void SmallLevelItem::SetData(std::uint32_t lvid, std::uint32_t startId, std::uint32_t curLevelId,
                             bool bigUnlock, std::uint32_t maxLvid) {
    (void)curLevelId;
    Bind();
    auto row = LevelRow(lvid);
    if (row == nullptr) {
        HintManager::Instance().ShowHint("数据错误" + std::to_string(lvid));
        return;
    }
    mLevelData = std::move(row);
    if (platform::Text* name = Txt_Name.Get()) {
        name->SetText(LevelText::LevelName(lvid % kChapterSpan));
    }
    // Open once won; otherwise locked while the level before it has no
    // stars; a chapter's first level follows its chapter.
    bool locked = false;
    bool decided = false;
    if (StarsOf(lvid) > 0) {
        decided = true;
    } else if (lvid != startId) {
        mProLevelData = LevelRow(lvid - 1);
        if (mProLevelData != nullptr) {
            locked = StarsOf(lvid - 1) <= 0;
            decided = true;
        }
    }
    if (!decided) {
        locked = !bigUnlock;
        // A chapter's first level is unlocked by its chapter's unlock level:
        // that is the level the hint names (not one a reused node saw before).
        const auto& chapters = ConfigManager::Instance().BigLevelData;
        const auto chapter = chapters != nullptr ? chapters->GetData(lvid / kChapterSpan) : nullptr;
        mProLevelData = chapter != nullptr ? LevelRow(chapter->UnlockLevel) : nullptr;
    }
    if (platform::Object* lock = Gobj_Lock.Get()) {
        lock->SetActive(locked);
    }
    PlayerData* data = PlayerData::Instance();
    const std::uint32_t newest = data != nullptr ? data->GetCurLevel() : 0;
    // With 10007 as the newest level the pin goes to 10008. In a chapter starting at 20001 the
    // value is raised to 20001, so the pin sits on that chapter's first level.
    std::uint32_t current = newest != 0 ? newest + 1 : 10001;
    if (current < startId) {
        current = startId;
    }
    if (platform::Object* pin = Gobj_IsCurrent.Get()) {
        pin->SetActive(current == lvid);
    }
    UpdateLine(maxLvid);
    GetObject().SetName(std::to_string(lvid));
    GameLogic* logic = GameLogic::Instance();
    SetPictures(logic == nullptr || logic->GameType() == GameType::Gomoku);
    SetStars(locked);
}

// An ordinary level's picture name is the bare prefix, a boss level's adds "boss"; the lock's
// first child gets the matching "hui" name. Without loaded level data the cell is treated as
// ordinary.
void SmallLevelItem::SetPictures(bool gomoku) {
    const std::string prefix = gomoku ? "tu_xiaoguan_" : "xq_tu_xiaoguan_";
    const bool boss = mLevelData != nullptr && mLevelData->IsBossLevel();
    SetSprite(bg.Get(), boss ? prefix + "boss" : prefix);
    platform::Object* lock = Gobj_Lock.Get();
    if (lock != nullptr && lock->ChildCount() > 0) {
        SetSprite(lock->Child(0)->GetComponent<platform::Image>(),
                  boss ? prefix + "boss_hui" : prefix + "hui");
    }
}

void SmallLevelItem::SetStars(bool locked) {
    const std::int32_t won = mLevelData != nullptr ? StarsOf(mLevelData->ID) : 0;
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        StarItem* star = stars_[i].Get();
        if (star == nullptr) {
            continue;
        }
        star->GetObject().SetActive(!locked);
        star->SetValue(static_cast<std::int32_t>(i) < won);
    }
}

// Moves the cell's centre to the level's own OffsetX first, because the line's start is worked out
// from that new position.
void SmallLevelItem::UpdateLine(std::uint32_t maxlvid) {
    platform::RectTransform* centre = RTCenter.Get();
    if (centre == nullptr || mLevelData == nullptr) {
        return;
    }
    centre->SetAnchoredPosition({mLevelData->OffsetX, 0.0F});
    platform::RectTransform* line = RTLine.Get();
    if (line == nullptr) {
        return;
    }
    const std::uint32_t id = mLevelData->ID;
    // The last level of the list, or one whose successor has no row, has nothing to lead to, so
    // its line is hidden.
    const auto next = id + 1 <= maxlvid ? LevelRow(id + 1) : nullptr;
    if (next == nullptr) {
        line->GetObject().SetActive(false);
        return;
    }
    line->GetObject().SetActive(true);
    // In the cell: from the line's own offset above this node to just
    // below the next node, one cell up.
    const platform::Vector2 own = line->AnchoredPosition();
    const float startX = own.x + centre->AnchoredPosition().x;
    const float startY = own.y + centre->AnchoredPosition().y;
    const float endX = next->OffsetX;
    const float endY = cellHight + offsetBottom;
    const float dx = endX - startX;
    const float dy = endY - startY;
    // The line runs along its own x axis from its pivot at its left end.
    line->SetLocalRotation(std::atan2(dy, dx) * 180.0F / std::numbers::pi_v<float>);
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Whole dashes only: at 25 units each, a distance of 100 gives 4, and 110 is 4.4 dashes and
    // also gives 4, so the line may end up to half a dash short of or past its target.
    const float dashes = std::nearbyint(distance / baseLineWidth);
    line->SetSizeDelta({baseLineWidth * dashes, line->SizeDelta().y});
    LayDashes(*line, static_cast<std::size_t>(dashes));
}

// Dashes are added but not removed, so a reused cell keeps them for a longer line. With 6 children
// and a count of 4, the last two are switched off; a later count of 6 switches them on again.
void SmallLevelItem::LayDashes(platform::RectTransform& line, std::size_t count) {
    // One dash picture per 25 units, the first child serving as the pattern
    // of the others (a turned picture is drawn whole, never tiled).
    platform::Object& holder = line.GetObject();
    if (holder.ChildCount() == 0) {
        return;
    }
    const platform::Object* pattern = holder.Child(0);
    while (holder.ChildCount() < count) {
        holder.AddChild(pattern->Clone(), false);
    }
    for (std::size_t i = 0; i < holder.ChildCount(); ++i) {
        platform::Object* dash = holder.Child(i);
        if (platform::RectTransform* rect = dash->GetRectTransform()) {
            rect->SetAnchoredPosition({baseLineWidth * static_cast<float>(i), 0.0F});
        }
        dash->SetActive(i < count);
    }
}

void SmallLevelItem::OnClickedChoose() {
    if (mLevelData == nullptr) {
        return;
    }
    if (Locked()) {
        // The number within the chapter is what the hint takes; 0 stands in when the level to win
        // first isn't known.
        const std::uint32_t before =
            mProLevelData != nullptr ? mProLevelData->ID % kChapterSpan : 0;
        HintManager::Instance().ShowHint(LevelText::LockedUntil(before));
        return;
    }
    const std::uint32_t id = mLevelData->ID;
    // The game screen has to come up before the level is entered; if it can't, no game is started.
    if (!ScreenNav::Go("GameUI", "SmallLevelUI")) {
        return;
    }
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->EnterGame(GameModel::Level, id);
        // Set before LevelStart, which is passed the chapter read back from the game logic.
        logic->BigLevel(id / kChapterSpan);
        if (InlandSdkTools* sdk = InlandSdkTools::Instance()) {
            sdk->LevelStart(logic->BigLevel(), id % kChapterSpan);
        }
    }
}

}  // namespace qipan
