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

namespace qipan::xiangqi {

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

    void SetStart();
    // Parses placement and side to move; on failure the position is unchanged
    // and the reason is written to error.
    bool SetFen(std::string_view fen, std::string* error = nullptr);
    std::string Fen() const;

    int At(Square sq) const { return board_[sq]; }
    Side SideToMove() const { return side_; }
    std::uint64_t Key() const { return key_; }
    int SlotAt(Square sq) const { return slotAt_[sq]; }
    Square SquareOfSlot(int slot) const { return slotSquare_[slot]; }
    Square KingSquare(Side s) const { return slotSquare_[s == Red ? 0 : 16]; }
    int QuietPlies() const { return quietPlies_; }
    int Ply() const { return static_cast<int>(history_.size()); }
    const std::vector<UndoRecord>& History() const { return history_; }
    int CountKind(Side s, Kind k) const { return counts_[MakePiece(s, k)]; }

    // Move generation. Pseudo-legal moves may leave the own general attacked.
    void Generate(MoveList& list) const;
    void GenerateCaptures(MoveList& list) const;
    void GenerateLegal(MoveList& list) const;
    bool IsPseudoLegal(Move m) const;
    bool IsLegal(Move m) const;  // m must be pseudo-legal
    bool IsLegal(Move m, bool sideInCheck) const { return LegalWith(m, sideInCheck); }

    bool InCheck() const { return InCheck(side_); }
    bool InCheck(Side s) const { return IsAttacked(KingSquare(s), Opposite(s)); }
    // True when side `by` attacks sq with the attacks that can reach a
    // general: chariots, cannons over one screen, horses, soldiers, and the
    // other general along an open file when sq holds a general.
    bool IsAttacked(Square sq, Side by) const;
    // Whether side `by` could capture the piece on sq with a legal move.
    bool CanCaptureLegally(Square sq, Side by) const;

    void MakeMove(Move m);
    void UnmakeMove();
    void MakeNullMove();
    void UnmakeNullMove();
    bool LastMoveWasNull() const { return !history_.empty() && history_.back().move == kNoMove; }

    // Neither side has a chariot, horse, cannon or soldier.
    bool InsufficientMaterial() const;

    std::uint64_t Perft(int depth);

private:
    void Clear();
    void Put(Square sq, int piece, int slot);
    void GenerateFrom(Square from, MoveList& list, bool capturesOnly) const;
    bool KingSafeAfter(Move m) const;
    bool LegalWith(Move m, bool checked) const;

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
bool CanStandOn(int piece, Square sq);

}  // namespace qipan::xiangqi
