// A reproducible suite of positions with a win by continuous fours for the
// side to move, made by seeded semi-random play (no stored data needed).
#pragma once

#include <utility>
#include <vector>

namespace qipan::gomoku::bench {

struct SuitePosition {
    std::vector<std::pair<int, int>> moves;  // alternating, Black first
    bool renju = false;
    int lineLength = 0;  // length of the forced line found when generating
};

// `count` positions (half with the renju rule) whose VCF line has at least
// `minLine` moves; deterministic for a given seed.
std::vector<SuitePosition> MakeVcfSuite(int count, int minLine, unsigned seed);

}  // namespace qipan::gomoku::bench
