// A Chinese chess position on a 16 x 16 mailbox with piece slots, make and
// unmake, attack tests and move generation.
//
// Every piece owns a slot (0..15 red, 16..31 black); a slot keeps following
// its piece while it moves, so the rules can tell "the same piece" across a
// cycle of moves. Within a side: 0 general, 1-2 advisors, 3-4 elephants,
// 5-6 horses, 7-8 chariots, 9-10 cannons, 11-15 soldiers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xiangqi/core/Types.h"

namespace xq {

struct UndoRecord {
    std::uint64_t key = 0;
    Move move = kNoMove;
    std::uint8_t captured = 0;
    std::int8_t capturedSlot = -1;
    bool givesCheck = false;      // the move put the opponent's general in check
    std::int16_t quietPlies = 0;  // plies without capture before the move
};

// The ply clock stops counting here (the undo record keeps it in 16 bits);
// the game is drawn long before, at Game::kQuietPlyLimit.
inline constexpr int kMaxQuietPlies = 32767;

class Position {
public:
    Position();

    static constexpr std::string_view kStartFen =
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";

    void setStart();
    // Parses placement and side to move; on failure the position is unchanged
    // and the reason is written to error.
    bool setFen(std::string_view fen, std::string* error = nullptr);
    std::string fen() const;

    int at(Square sq) const { return board_[sq]; }
    Side sideToMove() const { return side_; }
    std::uint64_t key() const { return key_; }
    int slotAt(Square sq) const { return slotAt_[sq]; }
    Square squareOfSlot(int slot) const { return slotSquare_[slot]; }
    Square kingSquare(Side s) const { return slotSquare_[s == Red ? 0 : 16]; }
    int quietPlies() const { return quietPlies_; }
    int ply() const { return static_cast<int>(history_.size()); }
    const std::vector<UndoRecord>& history() const { return history_; }
    int countKind(Side s, Kind k) const { return counts_[makePiece(s, k)]; }

    // Move generation. Pseudo-legal moves may leave the own general attacked.
    void generate(MoveList& list) const;
    void generateCaptures(MoveList& list) const;
    void generateLegal(MoveList& list) const;
    bool isPseudoLegal(Move m) const;
    bool isLegal(Move m) const;  // m must be pseudo-legal
    bool isLegal(Move m, bool sideInCheck) const { return legalWith(m, sideInCheck); }

    bool inCheck() const { return inCheck(side_); }
    bool inCheck(Side s) const { return isAttacked(kingSquare(s), opposite(s)); }
    // True when side `by` attacks sq with the attacks that can reach a
    // general: chariots, cannons over one screen, horses, soldiers, and the
    // other general along an open file when sq holds a general.
    bool isAttacked(Square sq, Side by) const;
    // Whether side `by` could capture the piece on sq with a legal move.
    bool canCaptureLegally(Square sq, Side by) const;

    void makeMove(Move m);
    void unmakeMove();
    void makeNullMove();
    void unmakeNullMove();
    bool lastMoveWasNull() const { return !history_.empty() && history_.back().move == kNoMove; }

    // Neither side has a chariot, horse, cannon or soldier.
    bool insufficientMaterial() const;

    std::uint64_t perft(int depth);

private:
    void clear();
    void put(Square sq, int piece, int slot);
    void generateFrom(Square from, MoveList& list, bool capturesOnly) const;
    bool kingSafeAfter(Move m) const;
    bool legalWith(Move m, bool checked) const;

    std::array<std::uint8_t, 256> board_{};
    std::array<std::int8_t, 256> slotAt_{};
    std::array<std::uint8_t, 32> slotSquare_{};
    std::array<std::uint8_t, 32> counts_{};  // pieces on the board by code
    Side side_ = Red;
    std::uint64_t key_ = 0;
    int quietPlies_ = 0;
    std::vector<UndoRecord> history_;
};

// Validity of a square for a piece: where it can ever stand.
bool canStandOn(int piece, Square sq);

}  // namespace xq
