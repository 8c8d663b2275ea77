// The evaluation's weights: what each line shape is worth as a move to the
// colour that could make it, the bonuses of cells that combine shapes, and
// how much more the side to move's values count. tools/gomoku-tune fits
// them to game results.
#pragma once

#include <cstdint>

#include "gomoku/core/Types.h"

namespace qipan::gomoku {

constexpr int16_t kPatternValue[kPatternCount] = {
    0,     // kDead
    0,     // kOverline
    0,     // kDoubleFourLine
    1,     // kB1
    4,     // kF1
    8,     // kB2
    30,    // kF2
    30,    // kB3
    120,   // kF3
    150,   // kB4
    1000,  // kF4
    10000  // kF5
};

constexpr int kComboFourThree = 1500;  // four plus open three, or two fours
constexpr int kComboDoubleThree = 600;

// The evaluation: kTempoNum / kTempoDen times the side to move's value sum
// less the opponent's.
constexpr int kTempoNum = 6;
constexpr int kTempoDen = 5;

}  // namespace qipan::gomoku
