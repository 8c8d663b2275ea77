// RecordUI: the player's results against each computer level of the current
// game, one row per level of the level table in table order, below a total
// row "总成绩" (in English "Overall") that adds them up. The rows are
// recomputed from the stored counts on every show and live in a recycled
// list over the board's area.
#pragma once

#include <memory>
#include <vector>

#include "Config/AILevelData.h"
#include "data/AILevelDataInfo.h"
#include "screens/RecordUIBase.h"

namespace qipan {

class RecordUI : public RecordUIBase {
public:
    static constexpr const char* NAME = "RecordUI";

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;

    void BtnEvnt_Close();

    const std::vector<AILevelDataInfo>& Rows() const { return AIDataInfo; }

private:
    void RebuildData();
    void UpdateItem(platform::Object* item, std::int32_t index);

    std::vector<std::shared_ptr<const AILevelData>> AILevelList;
    std::vector<AILevelDataInfo> AIDataInfo;
};

}  // namespace qipan
