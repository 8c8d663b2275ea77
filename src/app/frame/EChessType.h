// EChessType: Chinese chess piece codes as the engine reports them: king, advisor, elephant, horse,
// chariot, cannon, soldier; red from 8, black from 16.
#pragma once

#include <cstdint>

namespace qipan {

enum class EChessType : std::int32_t {
    R_Shuai = 8,
    R_Shi = 9,
    R_Xiang = 10,
    R_Ma = 11,
    R_Che = 12,
    R_Pao = 13,
    R_Bing = 14,
    B_Shuai = 16,
    B_Shi = 17,
    B_Xiang = 18,
    B_Ma = 19,
    B_Che = 20,
    B_Pao = 21,
    B_Bing = 22,
};

}  // namespace qipan
