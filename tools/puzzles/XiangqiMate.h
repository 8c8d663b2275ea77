// XiangqiMate: an exact mate search by checks for Chinese chess puzzles.
//
// The attacker (the side to move) must give check with every move; the
// defender may answer with any legal move. MateIn(n) holds when every
// defence is mated within n attacker moves. Results are kept per position
// and depth, so the proof of a line and of its deviations shares work.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "xiangqi/core/Position.h"

namespace qipan::puzzles {

class XiangqiMate {
public:
    explicit XiangqiMate(qipan::xiangqi::Position& position) : pos_(position) {}

    // The attacker (side to move) mates by checks within `moves` moves.
    bool MateIn(int moves);
    // Every legal defence (defender to move) is mated within `moves`.
    bool DefenderMated(int moves);
    // The fewest attacker moves of a mate by checks, up to `most`; 0: none.
    int Distance(int most);
    // Attacker moves that mate within `moves` (side to move attacks).
    std::vector<qipan::xiangqi::Move> MatingMoves(int moves);
    // The whole line of a shortest mate: the attacker's fastest move, the
    // defender's longest-resisting reply, and so on to the mate. Empty when
    // there is no mate within `most`.
    std::vector<qipan::xiangqi::Move> Line(int most);

    std::uint64_t Nodes() const { return nodes_; }
    // A search past this many nodes gives up (answers "no mate"); 0: none.
    void SetBudget(std::uint64_t nodes) { budget_ = nodes; }
    bool Aborted() const { return aborted_; }

private:
    bool GivesCheck(qipan::xiangqi::Move m);
    // Fewest moves (1..most) the attacker needs after the defender's reply
    // (attacker to move); most + 1 when it needs more.
    int DistanceAfterReply(int most);

    qipan::xiangqi::Position& pos_;
    std::unordered_map<std::uint64_t, std::int8_t> mates_;  // key ^ depth salt -> result
    std::uint64_t nodes_ = 0;
    std::uint64_t budget_ = 0;
    bool aborted_ = false;
};

}  // namespace qipan::puzzles
