// XiangqiComposer: composes Chinese chess mating puzzles. Random sparse
// positions (both generals, a few attackers, a few defenders on squares
// they may stand on) are kept when the side to move mates by checks, with
// the exact mate search, in a wanted number of moves and no fewer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "xiangqi/core/Types.h"

namespace qipan::puzzles {

struct XiangqiCandidate {
    std::string fen;
    qipan::xiangqi::Side attacker = qipan::xiangqi::Red;
    int moves = 0;                           // mate in this many attacker moves
    int keyMoves = 0;                        // first moves that mate that fast
    std::vector<qipan::xiangqi::Move> line;  // both sides, internal squares
    std::uint64_t nodes = 0;
};

class XiangqiComposer {
public:
    struct Options {
        // Wanted mates: how many of each length (index = moves).
        std::vector<int> wanted;
        int jobs = 4;
        std::uint64_t seed = 1;
        double blackShare = 0.3;  // share of puzzles where the player has black
        std::uint64_t maxTries = 20000000;
    };

    // Candidates by length (index = moves), each list in the order found.
    static std::vector<std::vector<XiangqiCandidate>> Compose(const Options& options);
    // The mirror-free placement of a FEN (for telling positions apart).
    static std::string Placement(const std::string& fen);
};

}  // namespace qipan::puzzles
