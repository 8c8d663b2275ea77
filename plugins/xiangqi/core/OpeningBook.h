// A small opening book of well-known lines, kept as move text in the code.
// Positions are matched by hash key, so transpositions find their moves.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "xiangqi/core/Position.h"

namespace qipan::xiangqi {

class OpeningBook {
public:
    OpeningBook();
    // A book move for the position, chosen at random by weight; kNoMove when
    // the position is not in the book.
    Move Probe(const Position& pos, std::mt19937& rng) const;
    int EntryCount() const { return static_cast<int>(entries_.size()); }
    int RejectedMoves() const { return rejected_; }

private:
    struct Entry {
        std::uint64_t key;
        Move move;
        int weight;
    };
    std::vector<Entry> entries_;  // sorted by key
    int rejected_ = 0;
};

}  // namespace qipan::xiangqi
