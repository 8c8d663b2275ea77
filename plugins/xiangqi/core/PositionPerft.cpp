// Position: perft, the count of legal move sequences of a depth.
#include "xiangqi/core/Position.h"

namespace qipan::xiangqi {

std::uint64_t Position::Perft(int depth) {
    MoveList list;
    Generate(list);
    const bool checked = InCheck();
    std::uint64_t total = 0;
    if (depth <= 1) {
        for (Move m : list) {
            if (LegalWith(m, checked)) {
                ++total;
            }
        }
        return depth <= 0 ? 1 : total;
    }
    for (Move m : list) {
        if (!LegalWith(m, checked)) {
            continue;
        }
        MakeMove(m);
        total += Perft(depth - 1);
        UnmakeMove();
    }
    return total;
}

}  // namespace qipan::xiangqi
