// Position: perft, the count of legal move sequences of a depth.
#include "xiangqi/core/Position.h"

namespace xq {

std::uint64_t Position::perft(int depth) {
    MoveList list;
    generate(list);
    const bool checked = inCheck();
    std::uint64_t total = 0;
    if (depth <= 1) {
        for (Move m : list) {
            if (legalWith(m, checked)) {
                ++total;
            }
        }
        return depth <= 0 ? 1 : total;
    }
    for (Move m : list) {
        if (!legalWith(m, checked)) {
            continue;
        }
        makeMove(m);
        total += perft(depth - 1);
        unmakeMove();
    }
    return total;
}

}  // namespace xq
