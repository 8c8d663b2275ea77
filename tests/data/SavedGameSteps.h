// SavedGameSteps: the reproducible game the kill test writes. Step 1 begins
// a Gomoku game; every later step adds the next move, except that every
// seventh takes two moves back (when three are there) and a game of 200
// moves is taken back to its first. Each step's clocks hold the step's
// number, so the store itself tells which step it holds. The move numbered
// n is always MoveAt(n), whatever was taken back before.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/SavedGameStore.h"

namespace qipan::test {

struct SavedGameSteps {
    static constexpr std::int32_t kLongest = 200;

    static SavedMove MoveAt(std::int32_t ply) { return {ply % 15, (ply * 7 + ply / 15) % 15}; }

    // The moves after `step`, given the moves before it.
    static std::int32_t After(std::size_t step, std::int32_t before) {
        if (step <= 1) {
            return 0;
        }
        if (step % 7 == 0 && before >= 3) {
            return before - 2;
        }
        return before >= kLongest ? 1 : before + 1;
    }

    static std::int32_t MovesAfter(std::size_t step) {
        std::int32_t moves = 0;
        for (std::size_t s = 1; s <= step; ++s) {
            moves = After(s, moves);
        }
        return moves;
    }

    // Applies `step` to the store, whose game holds `moves` moves.
    static bool Apply(SavedGameStore& store, std::size_t step, std::int32_t& moves) {
        const std::int32_t next = After(step, moves);
        const GameClocks clocks{static_cast<std::int32_t>(step), next, 0};
        bool ok = false;
        if (step == 1) {
            SavedGameHeader header;
            header.type = GameType::Gomoku;
            header.mode = GameModel::Double;
            ok = store.Begin(header);
        } else if (next == moves + 1) {
            ok = store.AddMove(GameType::Gomoku, next, MoveAt(next), clocks);
        } else {
            ok = store.KeepMoves(GameType::Gomoku, next, clocks);
        }
        if (ok) {
            moves = next;
        }
        return ok;
    }
};

}  // namespace qipan::test
