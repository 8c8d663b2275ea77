// GomokuProof: proves that a Gomoku puzzle is a forced win for the side to
// move, over every reply of the defender, under one rule setting.
//
// The attacker's moves come from the engine's threat search (VCF, then
// VCT); the defender's replies are not taken from it: at every defender
// turn each legal empty cell of the board is tried. A win is proven when
// the attacker makes five, or makes two distinct five points while the
// defender has none. Proofs are bounded by a number of attacker moves.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gomoku/core/Board.h"
#include "gomoku/core/ThreatSearch.h"

namespace qipan::puzzles {

using GomokuPoint = std::pair<int, int>;  // board point (x, y)

class GomokuProof {
public:
    struct Verdict {
        bool ok = false;
        std::string reason;  // why not, when not ok
    };

    GomokuProof();

    // `stones` in placement order, Black first, colours alternating; the
    // side to move after them attacks. `line`: attacker's moves at even
    // positions, the defender's replies at odd ones, ending with the five.
    // Checks that every move is legal under the rule, that the last one
    // makes exactly five, and that at every defender turn of the line every
    // reply still loses within the moves the line has left.
    Verdict Check(const std::vector<GomokuPoint>& stones, const std::vector<GomokuPoint>& line,
                  bool renju);

    // Sets the position (as Check does); false when a stone is off the board
    // or on an occupied cell.
    bool SetPosition(const std::vector<GomokuPoint>& stones, bool renju);
    // The side to move wins within `moves` of its own moves against every
    // defence.
    bool AttackerWins(int moves);

    // A shortest line of the engine's solver for the side to move: first by
    // fours (up to `vcfDepth` fours), then by threats (up to `vctDepth`).
    // Empty when none. `byFours` tells which search found it.
    std::vector<GomokuPoint> SolverLine(int vcfDepth, int vctDepth, bool& byFours);

    gomoku::Board& Position() { return board_; }
    std::int64_t Nodes() const { return nodes_; }

private:
    bool DefenderLoses(int moves);
    // Exactly five stones of the cell's colour through the cell in one line.
    bool MakesExactFive(int cell) const;

    gomoku::Board board_;
    gomoku::ThreatSearch threats_;
    std::unordered_map<std::uint64_t, int> proven_;  // key -> fewest moves proven
    std::unordered_map<std::uint64_t, int> failed_;  // key -> most moves refuted
    std::int64_t nodes_ = 0;
};

}  // namespace qipan::puzzles
