// Builds a match's opening set before any game: compact opening shapes of
// 3..7 stones around the centre, drawn from a seed, each judged by an
// OpeningJudge (no forced win for either side, near even by a deep search).
// Same seed, rule and settings: the same set, whatever the number of
// threads judging.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "Opening.h"
#include "OpeningJudge.h"

namespace qipan::gomoku::match {

struct OpeningShape {
    int minStones = 3;
    int maxStones = 7;
    int radius = 3;  // stones within this many lines of the centre
    int reach = 2;   // each stone after the second within this many lines of an opponent stone
};

struct JudgeCounts {
    int candidates = 0;
    int duplicates = 0;
    std::array<int, static_cast<int>(Verdict::kCount)> verdicts{};  // indexed by Verdict
    std::vector<std::pair<Opening, Judgement>> judged;  // every candidate judged, in order
};

// A random opening shape: Black on the centre, White next to it
// (orthogonally or diagonally), then stones of alternating colour, each
// within `reach` of an opponent stone and `radius` of the centre. Not
// judged: it may still hold a forbidden Black stone under renju.
Opening DrawShape(std::mt19937& rng, const OpeningShape& shape);

// The position of an opening as its Black stones, a (-1, -1) separator and
// its White stones, each sorted, in the smallest of the eight forms turned
// or mirrored about the centre: equal for openings that are the same
// position up to move order and symmetry.
Opening CanonicalPosition(const Opening& opening);

struct JudgedOpening {
    Opening stones;
    int score = 0;  // the judge's score for the side to move
};

// `count` kept openings in the order they were drawn.
std::vector<JudgedOpening> MakeOpenings(int count, unsigned seed, bool renju,
                                        const OpeningShape& shape, const JudgeSettings& settings,
                                        int threads, JudgeCounts& counts);

}  // namespace qipan::gomoku::match
