// GoRequest: what a UCI "go" line asks for. Each word's value must be a
// whole number in its range; a bad one is named in `complaints` and left
// out, so the search runs as if it had not been given (the level's limits
// or the other words). Values beyond the range saturate: "movetime
// 3000000000" is the longest think the engine measures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qipan::xiangqi {

struct GoRequest {
    int perftDepth = 0;  // > 0: "go perft N" (1..8)
    int depth = 0;       // 0: not given
    std::uint64_t nodes = 0;
    int movetimeMs = 0;
    bool infinite = false;
    int wtime = 0, btime = 0, winc = 0, binc = 0, movestogo = 0;
    bool clockGiven = false;  // wtime or btime present
    std::vector<std::string> complaints;
};

GoRequest ParseGo(const std::string& args);

}  // namespace qipan::xiangqi
