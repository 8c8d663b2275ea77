// Position: making and unmaking moves and null moves.
#include "xiangqi/core/Position.h"

#include "xiangqi/core/Zobrist.h"

namespace xq {

// Expects a move of a piece standing on its from square and does not check it. The key, clock and
// captured piece are recorded before anything changes, since unmakeMove restores them from the
// record.
void Position::makeMove(Move m) {
    const Square from = moveFrom(m);
    const Square to = moveTo(m);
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
        // Square 0 marks the slot as off the board, and the generators skip it.
        slotSquare_[rec.capturedSlot] = 0;
        --counts_[rec.captured];
        quietPlies_ = 0;
    } else {
        quietPlies_ += quietPlies_ < kMaxQuietPlies ? 1 : 0;
    }
    // XOR removes the piece from its old square, adds it on the new one and flips the side, so the
    // key needs no full recomputation.
    key_ ^= kZobrist.piece[piece - 8][from] ^ kZobrist.piece[piece - 8][to] ^ kZobrist.side;
    board_[to] = static_cast<std::uint8_t>(piece);
    board_[from] = kEmpty;
    slotAt_[to] = static_cast<std::int8_t>(slot);
    slotAt_[from] = -1;
    slotSquare_[slot] = static_cast<std::uint8_t>(to);
    side_ = opposite(side_);
    // Must run after the board and the side have changed, because it asks about the opponent's
    // general. The search reads this flag instead of testing for check again.
    rec.givesCheck = inCheck(side_);
    history_.push_back(rec);
}

// Moves must be undone in reverse order, with at least one record present. The slot is read from
// the destination before the captured piece is put back there.
void Position::unmakeMove() {
    const UndoRecord rec = history_.back();
    history_.pop_back();
    const Square from = moveFrom(rec.move);
    const Square to = moveTo(rec.move);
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
    side_ = opposite(side_);
    key_ = rec.key;
    quietPlies_ = rec.quietPlies;
}

void Position::makeNullMove() {
    UndoRecord rec;
    rec.key = key_;
    // kNoMove marks the record as a null move, which stops the repetition scan and hides it from
    // the counter-move lookup. It must be undone with unmakeNullMove, as there are no squares to
    // restore.
    rec.move = kNoMove;
    rec.quietPlies = static_cast<std::int16_t>(quietPlies_);
    history_.push_back(rec);
    key_ ^= kZobrist.side;
    side_ = opposite(side_);
    quietPlies_ += quietPlies_ < kMaxQuietPlies ? 1 : 0;
}

void Position::unmakeNullMove() {
    const UndoRecord rec = history_.back();
    history_.pop_back();
    key_ = rec.key;
    quietPlies_ = rec.quietPlies;
    side_ = opposite(side_);
}

}  // namespace xq
