// GomokuMiner: finds forced-win positions in the engine's self-play games.
//
// Each game opens with a few random stones near the centre and is then
// played by the engine for both sides at a low level. Every position along
// the way where the side to move wins by force under both rule settings
// (the engine's threat search finds the lines, GomokuProof proves them over
// every defence) becomes a candidate, classed by how it is won: by fours
// alone under both rules (VCF) or only with threes under both (VCT).
#pragma once

#include <cstdint>
#include <vector>

#include "GomokuProof.h"

namespace qipan::puzzles {

struct GomokuCandidate {
    std::vector<GomokuPoint> stones;
    std::vector<GomokuPoint> lineRuleOff;
    std::vector<GomokuPoint> lineRuleOn;
    bool byFours = false;
    int moves = 0;  // the player's moves in the longer of the two lines
    std::int64_t proofNodes = 0;
    std::uint64_t shape = 0;  // the same under the board's eight symmetries
    int game = 0;
};

class GomokuMiner {
public:
    struct Options {
        int games = 40;
        int jobs = 4;
        std::uint64_t seed = 1;
        int perGame = 3;  // candidates kept from one game at most
    };

    static std::vector<GomokuCandidate> Mine(const Options& options);
    // Tests one position (stones in placement order); none when it is no
    // clean forced win under both rules.
    static bool Evaluate(GomokuProof& proof, const std::vector<GomokuPoint>& stones,
                         GomokuCandidate& out);
    static std::uint64_t Shape(const std::vector<GomokuPoint>& stones);
};

}  // namespace qipan::puzzles
