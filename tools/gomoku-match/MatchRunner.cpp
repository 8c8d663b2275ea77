/*
 * Referees one game between two child processes over a line-based protocol. PlayGame keeps its own
 * Board as the authority: it passes each move to the brain whose turn it is, checks the answer
 * against that board, plays it and tests for a five. Both brains must pass the start handshake
 * before a move is asked for, and each gets the whole position once before it gets single moves.
 * Each way out returns the same GameRecord with outcome and reason filled in.
 */
#include "MatchRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "BrainProcess.h"
#include "gomoku/core/Board.h"

namespace qipan::gomoku::match {
namespace {

constexpr int kAnswerTimeoutMs = 60000;

// How long a brain may take for one answer before it loses: the minute
// without a time per move, else ten times the time given.
int AnswerTimeoutMs(const GameSpec& spec) {
    // The floor is 6000 ms, so 100 ms a move still allows 6 s for an answer, while 5000 ms allows
    // 50 s.
    return spec.turnTimeoutMs > 0 ? std::max(kAnswerTimeoutMs / 10, 10 * spec.turnTimeoutMs)
                                  : kAnswerTimeoutMs;
}

// The cell must already hold a stone. Neither loop tests for the edge; both rely on At giving
// something other than the stone's colour there.
int RunLength(const Board& board, int cell, int dir) {
    const Color c = board.At(cell);
    int len = 1;
    for (int j = cell + kDirStep[dir]; board.At(j) == c; j += kDirStep[dir]) {
        ++len;
    }
    for (int j = cell - kDirStep[dir]; board.At(j) == c; j -= kDirStep[dir]) {
        ++len;
    }
    return len;
}

bool MakesFive(const Board& board, int cell) {
    // Under renju a Black six does not win, but the loop goes on, so an exact five in another
    // direction still does.
    const bool exact = board.Renju() && board.At(cell) == kBlack;
    for (int d = 0; d < 4; ++d) {
        const int len = RunLength(board, cell, d);
        if (exact ? len == 5 : len >= 5) {
            return true;
        }
    }
    return false;
}

bool ParsePoint(const std::string& text, int& x, int& y) {
    return std::sscanf(text.c_str(), "%d,%d", &x, &y) == 2 && OnBoard(x, y);
}

}  // namespace

GameRecord PlayGame(const GameSpec& spec) {
    GameRecord record;
    Board board;
    board.SetRenju(spec.renju);
    for (const auto& [x, y] : spec.opening) {
        board.Play(CellIndex(x, y));
    }
    record.stones = spec.opening;

    std::unique_ptr<BrainProcess> brains[2] = {
        std::make_unique<BrainProcess>(spec.black.program, spec.black.args),
        std::make_unique<BrainProcess>(spec.white.program, spec.white.args)};
    bool told[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        BrainProcess& brain = *brains[i];
        std::string answer;
        if (spec.turnTimeoutMs > 0) {
            brain.Send("INFO timeout_turn " + std::to_string(spec.turnTimeoutMs));
        }
        if (spec.matchTimeoutMs > 0) {
            brain.Send("INFO timeout_match " + std::to_string(spec.matchTimeoutMs));
        }
        brain.Send(std::string("INFO rule ") + (spec.renju ? "4" : "0"));
        // Results of the INFO sends are ignored; START is the real test. Black is started first,
        // so White gets the win if neither would start.
        if (!brain.Running() || !brain.Send("START 15") ||
            !brain.Receive(answer, kAnswerTimeoutMs) || answer != "OK") {
            record.outcome = i == 0 ? Outcome::kWhiteWins : Outcome::kBlackWins;
            record.reason = "brain failed to start";
            return record;
        }
    }

    // With three opening stones White gets BOARD with 3 stones, Black then BOARD with 4, and after
    // that both get TURN. A move has therefore been played before lastMove is first read.
    int lastMove = kNoMove;
    while (board.MoveCount() < kBoardCells) {
        const Color mover = board.SideToMove();
        const int index = mover == kBlack ? 0 : 1;
        BrainProcess& brain = *brains[index];
        if (spec.matchTimeoutMs > 0) {
            // An overspent budget is sent as 0; running out does not end the game here.
            const double left = std::max(0.0, spec.matchTimeoutMs - record.totalMs[index]);
            brain.Send("INFO time_left " + std::to_string(static_cast<int64_t>(left)));
        }
        // The measured time includes sending the position, but not the time_left line.
        const auto asked = std::chrono::steady_clock::now();
        if (!told[index]) {
            brain.Send("BOARD");
            for (int i = 0; i < board.MoveCount(); ++i) {
                const int cell = board.MoveAt(i);
                // 1 and 2 mean own and opponent, not Black and White, so the numbering flips
                // between the two brains.
                const int who = board.ColorAt(i) == mover ? 1 : 2;
                brain.Send(std::to_string(CellX(cell)) + "," + std::to_string(CellY(cell)) + "," +
                           std::to_string(who));
            }
            brain.Send("DONE");
            told[index] = true;
        } else {
            brain.Send("TURN " + std::to_string(CellX(lastMove)) + "," +
                       std::to_string(CellY(lastMove)));
        }
        std::string answer;
        int x, y;
        const Outcome loss = mover == kBlack ? Outcome::kWhiteWins : Outcome::kBlackWins;
        const bool received = brain.Receive(answer, AnswerTimeoutMs(spec));
        const double tookMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked)
                .count();
        // Booked before the answer is checked, so a timeout or bad answer adds to the times too
        // and answered may exceed the moves played.
        record.answered[index]++;
        record.totalMs[index] += tookMs;
        record.longestMs[index] = std::max(record.longestMs[index], tookMs);
        if (!received || !ParsePoint(answer, x, y)) {
            record.outcome = loss;
            record.reason = "no valid answer: '" + answer + "'";
            return record;
        }
        const int cell = CellIndex(x, y);
        if (board.At(cell) != kEmpty) {
            record.outcome = loss;
            record.reason = "occupied point " + answer;
            return record;
        }
        if (mover == kBlack && board.IsForbidden(cell)) {
            record.outcome = loss;
            record.reason = "forbidden point " + answer;
            return record;
        }
        board.Play(cell);
        record.stones.emplace_back(x, y);
        // Opening stones have no note: notes[i] belongs to stones[opening.size() + i].
        record.notes.push_back(brain.LastMessage());
        ++record.moves;
        lastMove = cell;
        // Tested after Play because MakesFive reads the colour from the cell. A five made by the
        // last free point returns here, before the draw.
        if (MakesFive(board, cell)) {
            record.outcome = mover == kBlack ? Outcome::kBlackWins : Outcome::kWhiteWins;
            record.reason = "five";
            return record;
        }
    }
    record.outcome = Outcome::kDraw;
    record.reason = "board full";
    return record;
}

}  // namespace qipan::gomoku::match
