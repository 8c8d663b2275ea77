/*
 * Turns the listed move texts into a table of position key, move and weight, and draws from it at
 * random. The constructor plays each line from the start position, adds up the weights of a move
 * that comes up again in the same position, then sorts by key. Probe depends on that order: it
 * finds the entries of the asked position by binary search and picks one by weight.
 */
#include "xiangqi/core/OpeningBook.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "xiangqi/core/Notation.h"

namespace qipan::xiangqi {
namespace {

// Main lines of the common openings, red first. Earlier moves of a line
// weigh more, so popular first moves come up more often.
constexpr const char* kLines[] = {
    // Central cannon against screen horses.
    "h2e2 h9g7 h0g2 i9h9 i0h0 b9c7 b0c2 a9b9 a0b0 c6c5",
    "h2e2 h9g7 h0g2 i9h9 i0h0 g6g5 c3c4 b9c7 b0c2 b7a7",
    "h2e2 h9g7 h0g2 b9c7 i0h0 a9b9 b0c2 i9h9",
    "h2e2 b9c7 h0g2 a9b9 i0h0 h9g7 b0c2 i9h9",
    // Same-direction cannons and opposite-direction cannons.
    "h2e2 h7e7 h0g2 h9g7 i0h0 i9h9 b0c2 b9c7",
    "h2e2 b7e7 h0g2 b9c7 i0h0 a9b9 b0c2 h9g7",
    // Central cannon against the elephant defence.
    "h2e2 c9e7 h0g2 h9g7 i0h0 i9h9 b0c2 b9c7",
    "b2e2 h9g7 b0c2 i9h9 a0b0 b9c7",
    // Pawn openings.
    "c3c4 b7c7 b2e2 c9e7 b0c2 b9a7",
    "c3c4 g6g5 b0c2 h9g7 h0g2 b9c7",
    "g3g4 h9g7 h0g2 b9c7 h2i2",
    "c3c4 c9e7 b0c2 b9d8 h0g2",
    // Elephant openings.
    "c0e2 h7e7 h0g2 h9g7 i0h0 i9h9",
    "g0e2 c6c5 b0c2 b9c7 h0g2",
    "c0e2 b9c7 b0a2 a9b9",
    // Horse openings.
    "b0c2 b9c7 h2e2 h9g7",
    "h0g2 h9g7 c3c4 c6c5 b0c2 b9c7",
    // Palace-corner cannon.
    "b2d2 b9c7 b0c2 h9g7 a0b0 a9b9",
};

}  // namespace

OpeningBook::OpeningBook() {
    for (const char* line : kLines) {
        Position pos;
        std::istringstream in(line);
        std::string text;
        int weight = 12;
        while (in >> text) {
            const Move m = TextToMove(text);
            // IsLegal needs a pseudo-legal move, so the tests run in this order. A bad move ends
            // its line, as the moves after it would start from the wrong position; the moves
            // before it stay in the book.
            if (m == kNoMove || !pos.IsPseudoLegal(m) || !pos.IsLegal(m)) {
                ++rejected_;
                break;
            }
            // Seven lines open with h2e2, so in the start position that move gathers 7 x 12 = 84
            // in one entry.
            auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
                return e.key == pos.Key() && e.move == m;
            });
            if (it != entries_.end()) {
                it->weight += weight;
            } else {
                entries_.push_back({pos.Key(), m, weight});
            }
            pos.MakeMove(m);
            // Weights run 12, 11, 10 and so on and stop falling at 2, so no entry ends up without
            // a chance.
            weight = std::max(2, weight - 1);
        }
    }
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

Move OpeningBook::Probe(const Position& pos, std::mt19937& rng) const {
    auto lo = std::lower_bound(entries_.begin(), entries_.end(), pos.Key(),
                               [](const Entry& e, std::uint64_t k) { return e.key < k; });
    int total = 0;
    for (auto it = lo; it != entries_.end() && it->key == pos.Key(); ++it) {
        total += it->weight;
    }
    if (total == 0) {
        return kNoMove;
    }
    // With weights 12 and 5 the pick is 0 to 16; a pick of 14 passes the first entry, becomes 2
    // and takes the second.
    int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
    for (auto it = lo; it != entries_.end() && it->key == pos.Key(); ++it) {
        if (pick < it->weight) {
            return it->move;
        }
        pick -= it->weight;
    }
    return kNoMove;
}

}  // namespace qipan::xiangqi
