// Position: making and unmaking moves and null moves.
#include "xiangqi/core/Position.h"

#include "xiangqi/core/Zobrist.h"

namespace qipan::xiangqi {

// Applies m without testing it, so the caller must make sure that a piece of the side to move
// stands on the from square. The record takes the old values first, because the updates below
// overwrite them.
void Position::MakeMove(Move m) {
    const Square from = MoveFrom(m);
    const Square to = MoveTo(m);
    UndoRecord rec;
    rec.key = key_;
    rec.move = m;
    rec.captured = board_[to];
    rec.capturedSlot = slotAt_[to];
    rec.quietPlies = static_cast<std::int16_t>(quietPlies_);
    const int piece = board_[from];
    const int slot = slotAt_[from];
    if (rec.captured != kEmpty) {
        key_ ^= kZobrist.piece[rec.captured - 8][to];
        // Marks the captured piece as gone; UnmakeMove finds its slot again through the record.
        slotSquare_[rec.capturedSlot] = 0;
        --counts_[rec.captured];
        quietPlies_ = 0;
    } else {
        quietPlies_ += quietPlies_ < kMaxQuietPlies ? 1 : 0;
    }
    key_ ^= kZobrist.piece[piece - 8][from] ^ kZobrist.piece[piece - 8][to] ^ kZobrist.side;
    board_[to] = static_cast<std::uint8_t>(piece);
    board_[from] = kEmpty;
    slotAt_[to] = static_cast<std::int8_t>(slot);
    slotAt_[from] = -1;
    slotSquare_[slot] = static_cast<std::uint8_t>(to);
    side_ = Opposite(side_);
    // Tested after side_ has changed, so it asks about the opponent's general. The search reads
    // this flag instead of testing again.
    rec.givesCheck = InCheck(side_);
    history_.push_back(rec);
}

// Moves come back in reverse order, last one first. A null move needs UnmakeNullMove, since its
// record names no squares to restore.
void Position::UnmakeMove() {
    const UndoRecord rec = history_.back();
    history_.pop_back();
    const Square from = MoveFrom(rec.move);
    const Square to = MoveTo(rec.move);
    const int slot = slotAt_[to];
    board_[from] = board_[to];
    slotAt_[from] = static_cast<std::int8_t>(slot);
    slotSquare_[slot] = static_cast<std::uint8_t>(from);
    board_[to] = rec.captured;
    slotAt_[to] = rec.capturedSlot;
    if (rec.captured != kEmpty) {
        slotSquare_[rec.capturedSlot] = static_cast<std::uint8_t>(to);
        ++counts_[rec.captured];
    }
    side_ = Opposite(side_);
    // Key and clock come from the record; a capture has reset the clock, so it could not be
    // counted back.
    key_ = rec.key;
    quietPlies_ = rec.quietPlies;
}

void Position::MakeNullMove() {
    UndoRecord rec;
    rec.key = key_;
    rec.move = kNoMove;
    rec.quietPlies = static_cast<std::int16_t>(quietPlies_);
    // The kNoMove in the record tells RepetitionScore and CounterSlot that no piece was moved.
    history_.push_back(rec);
    key_ ^= kZobrist.side;
    side_ = Opposite(side_);
    quietPlies_ += quietPlies_ < kMaxQuietPlies ? 1 : 0;
}

void Position::UnmakeNullMove() {
    const UndoRecord rec = history_.back();
    history_.pop_back();
    key_ = rec.key;
    quietPlies_ = rec.quietPlies;
    side_ = Opposite(side_);
}

}  // namespace qipan::xiangqi
