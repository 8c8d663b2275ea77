// Judges whether an opening is fit for a match: legal, neither side with a
// forced win (VCF or VCT, with the side to move and with the other side to
// move), a deep fixed search scoring it near even for the side to move, and
// a play-out by a fixed search for both sides that no one wins quickly (an
// opening whose attacker wins within a few moves decides the game whoever
// plays it, and measures the opening more than the players).
// The verdict depends only on the opening, the rule and the settings: every
// judgement starts from empty tables, and nothing is time-limited.
#pragma once

#include <cstdint>
#include <memory>

#include "Opening.h"
#include "gomoku/core/Board.h"
#include "gomoku/core/Search.h"
#include "gomoku/core/TranspositionTable.h"

namespace qipan::gomoku::match {

struct JudgeSettings {
    int vcfDepth = 20;          // own fours of a VCF
    int64_t vcfNodes = 200000;  // node budget of one VCF check
    int vctDepth = 7;           // own threats of a VCT
    int64_t vctNodes = 400000;  // node budget of one VCT check
    int searchDepth = 10;       // plies of the judge's alpha-beta search
    int64_t searchNodes = 3000000;
    int balance = 120;  // kept when |score| <= balance
    // Play-out: both sides play by a fixed search of `playoutDepth` plies
    // (at most `playoutNodes` nodes a move); a five within `playoutMoves`
    // moves after the opening rejects it. 0 moves: no play-out.
    int playoutDepth = 6;
    int64_t playoutNodes = 200000;
    int playoutMoves = 20;
};

enum class Verdict {
    kKept,
    kIllegal,     // occupied or off-board point, a five, or a forbidden Black stone (renju)
    kMoverWins,   // the side to move has a forced win
    kOtherWins,   // the other side would have one if it were to move
    kUnbalanced,  // the judge search scores it beyond the balance
    kQuickWin,    // one side wins the judge's play-out within its moves
    kCount
};

const char* VerdictName(Verdict verdict);

struct Judgement {
    Verdict verdict = Verdict::kIllegal;
    int score = 0;         // judge search score for the side to move (when searched)
    int playoutMoves = 0;  // moves played out (up to the five, when one was made)
};

class OpeningJudge {
public:
    OpeningJudge(bool renju, const JudgeSettings& settings);
    ~OpeningJudge();
    OpeningJudge(const OpeningJudge&) = delete;
    OpeningJudge& operator=(const OpeningJudge&) = delete;

    Judgement Judge(const Opening& opening);

    // The stones can be played in order: each on an empty board point, none
    // making five, no Black stone on a forbidden point (renju).
    static bool Playable(const Opening& opening, bool renju);

private:
    // Plays the position out from `board` with `searcher` for both sides;
    // true when a five is made within the play-out's moves.
    bool PlayoutWon(Board& board, Searcher& searcher, int& played);

    bool renju_;
    JudgeSettings settings_;
    TranspositionTable table_;
};

}  // namespace qipan::gomoku::match
