// The engine's two sets of shape values. The ordering values rank moves:
// what each line shape is worth as a move to the colour that could make it,
// and the bonuses of cells that combine shapes; the threat searches and the
// candidate lists sort by them. The evaluation values give the search's
// static score: the same per-cell sums with their own values, per rule, and
// the side to move's factor. tools/gomoku-tune fits the evaluation values to
// game results; the ordering values stay as they are, so that what the
// threat searches find (hints, puzzles, the opening judge) does not move
// with a refit.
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

// The evaluation's values of one rule. Values are non-negative, so that the
// board's per-colour sums stay in range.
struct EvalTable {
    int32_t pattern[kPatternCount];
    int32_t fourThree;
    int32_t doubleThree;
    // The static score: tempoNum / tempoDen times the side to move's value
    // sum less the opponent's.
    int32_t tempoNum;
    int32_t tempoDen;
};

// Index 0 freestyle, 1 renju.
constexpr EvalTable kEvalTables[2] = {
    {{0, 0, 0, 1, 4, 8, 25, 35, 117, 194, 1014, 10000}, 1533, 435, 125, 100},
    {{0, 0, 0, 1, 4, 8, 30, 30, 120, 150, 1000, 10000}, 1500, 600, 6, 5},
};

// The ordering values as an evaluation (as the static score was before the
// evaluation had values of its own): for fixtures whose point is a shallow
// search's misjudgement under those values.
constexpr EvalTable kOrderingAsEval = {
    {kPatternValue[0], kPatternValue[1], kPatternValue[2], kPatternValue[3], kPatternValue[4],
     kPatternValue[5], kPatternValue[6], kPatternValue[7], kPatternValue[8], kPatternValue[9],
     kPatternValue[10], kPatternValue[11]},
    kComboFourThree,
    kComboDoubleThree,
    6,
    5};

// Which evaluation values a board keeps: the rule's fitted table, or the
// ordering values whatever the rule.
enum class EvalSet : uint8_t { kFitted, kOrdering };

constexpr const EvalTable& EvalTableFor(bool renju) {
    return kEvalTables[renju ? 1 : 0];
}
constexpr const EvalTable& EvalTableFor(bool renju, EvalSet set) {
    return set == EvalSet::kOrdering ? kOrderingAsEval : EvalTableFor(renju);
}

}  // namespace qipan::gomoku
