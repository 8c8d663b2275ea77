// A game in progress: the position with its move record, and the rules that
// end a game (no legal move, repetition with perpetual check or chase, the
// 120-ply rule and bare material).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xiangqi/core/Position.h"

namespace qipan::xiangqi {

enum class GameStatus {
    Ongoing,
    Checkmated,         // the side to move is in check and has no legal move
    NoLegalMove,        // the side to move has no legal move and is not in check
    RepetitionDraw,     // third repetition, nobody (or both) perpetually checking or chasing
    RedLosesPerpetual,  // third repetition, red checked or chased with every move
    BlackLosesPerpetual,
    MoveLimitDraw,  // 120 plies without a capture
    MaterialDraw,   // no chariot, horse, cannon or soldier on either side
};

class Game {
public:
    static constexpr int kQuietPlyLimit = 120;

    Game();
    void Reset();  // standard start position
    bool SetFen(std::string_view fen, std::string* error = nullptr);
    const Position& GetPosition() const { return pos_; }
    Position& PositionForSearch() { return pos_; }

    bool IsLegal(Move m);
    // Plays a legal move; an illegal one is refused and changes nothing.
    bool Play(Move m);
    bool Undo();
    int Plies() const { return static_cast<int>(chases_.size()); }

    GameStatus Status();
    // Legal moves after which the mover loses at once by perpetual check or
    // chase; the search leaves them out while any other move exists.
    std::vector<Move> ForbiddenRepetitions();
    // Opponent pieces (slot bits, relative to the opponent's first slot) that
    // the side which just moved attacks and which are unprotected.
    std::uint16_t ChasedAfterMove(int index) const { return chases_[index]; }

private:
    std::uint16_t ComputeChased();
    GameStatus RepetitionStatus() const;

    Position pos_;
    std::vector<std::uint16_t> chases_;
};

}  // namespace qipan::xiangqi
