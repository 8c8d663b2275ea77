// Basic constants and small value types of the Gomoku engine core.
#pragma once

#include <cstdint>

namespace qipan::gomoku {

// The playing field is 15 x 15. Internally cells live on a padded 25 x 25
// grid so that every line scan of up to five cells from a board cell stays
// inside the array and meets wall cells instead of bounds checks.
constexpr int kBoardSize = 15;
constexpr int kPad = 5;
constexpr int kStride = kBoardSize + 2 * kPad;
constexpr int kCellCount = kStride * kStride;
constexpr int kBoardCells = kBoardSize * kBoardSize;
constexpr int kMaxMoves = kBoardCells;

// Steps of the four line directions: horizontal, vertical, two diagonals.
constexpr int kDirStep[4] = {1, kStride, kStride + 1, kStride - 1};

enum Color : uint8_t { kEmpty = 0, kBlack = 1, kWhite = 2, kWall = 3 };

constexpr Color Opponent(Color c) {
    return c == kBlack ? kWhite : kBlack;
}
constexpr int ColorSlot(Color c) {
    return c == kBlack ? 0 : 1;
}

constexpr int CellIndex(int x, int y) {
    return (y + kPad) * kStride + (x + kPad);
}
constexpr int CellX(int cell) {
    return cell % kStride - kPad;
}
constexpr int CellY(int cell) {
    return cell / kStride - kPad;
}
constexpr bool OnBoard(int x, int y) {
    return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize;
}

// Shape that a stone placed on an empty cell makes along one line, seen from
// the colour placing it. Ordered by strength from kF5 down; kOverline and
// kDoubleFourLine only occur for Black under the renju rule.
enum Pattern : uint8_t {
    kDead = 0,
    kOverline,        // six or more, no exact five (renju Black)
    kDoubleFourLine,  // two separate fours on one line (renju Black)
    kB1,
    kF1,
    kB2,
    kF2,
    kB3,  // a three that can only become a closed four
    kF3,  // an open three: can become a straight four
    kB4,  // a four: one point completes five
    kF4,  // a straight four (or two fours): two points complete five
    kF5,  // five in a row
    kPatternCount
};

// Per-cell, per-colour summary bits of the four line patterns.
enum CellFlag : uint8_t {
    kFlagFive = 1,        // playing here makes five
    kFlagFour = 2,        // playing here makes at least one four
    kFlagWin4 = 4,        // playing here makes an open four or two fours
    kFlagThree = 8,       // playing here makes an open three
    kFlagForbidden = 16,  // Black under renju: certainly forbidden (overline, double four)
    kFlagSuspect = 32,    // Black under renju: two or more threes, needs the exact check
};
constexpr int kFlagKinds = 6;

constexpr int kNoMove = -1;

// Scores of the search. Mate scores count plies from the root.
constexpr int kWinScore = 30000;
constexpr int kWinThreshold = kWinScore - 1000;
constexpr int kInfinity = 32000;

}  // namespace qipan::gomoku
