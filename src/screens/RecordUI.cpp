/*
 * Builds the results table and feeds it to a recycled list. OnInitialize loads the level rows once
 * and fits the list to its area; each OnShow has RebuildData refill AIDataInfo, then gives the
 * list its new length. Row 0 is the total and row i + 1 belongs to AILevelList[i].
 */
#include "screens/RecordUI.h"

#include "Config/ConfigManager.h"
#include "data/PlayerData.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "screens/AILevelRecordItem.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/BoardFrame.h"
#include "widgets/ButtonListen.h"

namespace qipan {

namespace {

constexpr std::uint32_t kTotalName = 118;

}  // namespace

void RecordUI::OnInitialize(platform::Object* uiRoot) {
    RecordUIBase::OnInitialize(uiRoot);
    ListenClick(Btn_Close, [this] { BtnEvnt_Close(); });
    // Comes before the width is read below, because covering the board's area changes how wide the
    // list is.
    BoardFrame::CoverBoard(Gobj_CenterSize.Get());
    if (const auto& table = ConfigManager::Instance().AILevelData) {
        for (const auto& row : table->GetDataList()) {
            AILevelList.push_back(row);
        }
    }
    AIDataInfo.clear();
    if (UIDynamic* list = Dynamic_Content.Get()) {
        // The rows span the list, however wide the board's area made it.
        const platform::RectTransform* content = list->Content();
        platform::Object* prefab = list->ItemPrefab();
        platform::RectTransform* row = prefab != nullptr ? prefab->GetRectTransform() : nullptr;
        // A width of 0 would leave the rows invisible, so the prefab's own size is kept then.
        if (content != nullptr && row != nullptr && content->Size().x > 0.0F) {
            list->cellWidth = content->Size().x;
            row->SetSizeDelta({list->cellWidth, row->SizeDelta().y});
        }
        list->UpdateItem = [this](platform::Object* item, std::int32_t index) {
            UpdateItem(item, index);
        };
    }
}

void RecordUI::OnShow(const MessageContent&) {
    RebuildData();
    if (UIDynamic* list = Dynamic_Content.Get()) {
        list->Init(static_cast<std::int32_t>(AIDataInfo.size()));
    }
}

void RecordUI::RebuildData() {
    if (AIDataInfo.empty()) {
        AIDataInfo.emplace_back();
    }
    AILevelDataInfo& total = AIDataInfo[0];
    total.name = ScreenNav::Text(kTotalName);
    // The total row is reused between shows; without the reset each show would add the counts
    // again.
    total.ResetData();
    PlayerData* data = PlayerData::Instance();
    for (std::size_t i = 0; i < AILevelList.size(); ++i) {
        AILevelDataInfo info =
            data != nullptr ? data->GetAIDataInfo(AILevelList[i]->ID) : AILevelDataInfo{};
        info.name = AILevelList[i]->Name();
        // The first show appends the rows; later ones overwrite them in place. With 3 levels the
        // size grows from 1 to 4 and then stays.
        if (i + 1 < AIDataInfo.size()) {
            AIDataInfo[i + 1] = info;
        } else {
            AIDataInfo.push_back(info);
        }
        // Indexed again instead of using total, since push_back may have moved the rows and left
        // that reference dangling.
        AIDataInfo[0].AddData(info);
    }
}

void RecordUI::UpdateItem(platform::Object* item, std::int32_t index) {
    if (item == nullptr || index < 0 || static_cast<std::size_t>(index) >= AIDataInfo.size()) {
        return;
    }
    if (auto* row = item->GetComponent<AILevelRecordItem>()) {
        row->SetData(AIDataInfo[static_cast<std::size_t>(index)], index);
    }
}

void RecordUI::BtnEvnt_Close() {
    UIManager::Instance().ShowGameUI(ScreenNav::GameMenu());
    UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace qipan
