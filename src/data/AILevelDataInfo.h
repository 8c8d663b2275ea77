// AILevelDataInfo: the record of one computer level: games won, lost and
// drawn. The records screen adds several levels together with AddData.
#pragma once

#include <cstdint>
#include <string>

namespace qipan {

struct AILevelDataInfo {
    std::string name;  // left empty by PlayerData
    std::int32_t win = 0;
    std::int32_t lose = 0;
    std::int32_t draw = 0;

    void ResetData() {
        win = 0;
        lose = 0;
        draw = 0;
    }

    void AddData(const AILevelDataInfo& info) {
        win += info.win;
        lose += info.lose;
        draw += info.draw;
    }
};

}  // namespace qipan
