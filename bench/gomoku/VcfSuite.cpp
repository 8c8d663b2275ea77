/*
 * Plays seeded semi-random games on one board and keeps the move list of each game that reaches a
 * long enough forced win. The solver is bound to that board, so it is built once and asked again
 * as stones are added. A game that ends without such a win is dropped, and the next one continues
 * the same random sequence, so the result depends on the order of every draw.
 */
#include "VcfSuite.h"

#include <memory>
#include <random>

#include "gomoku/core/Board.h"
#include "gomoku/core/ThreatSearch.h"

namespace qipan::gomoku::bench {

std::vector<SuitePosition> MakeVcfSuite(int count, int minLine, unsigned seed) {
    std::vector<SuitePosition> suite;
    std::mt19937 rng(seed);
    auto board = std::make_unique<Board>();
    auto search = std::make_unique<ThreatSearch>(*board);
    search->SetNodeLimits(500000, 500000);
    while (static_cast<int>(suite.size()) < count) {
        // Taken from the number of positions found, not games played: a dropped game is retried
        // under the same rule, and 32 positions split 16 and 16.
        const bool renju = suite.size() % 2 == 1;
        board->Reset();
        board->SetRenju(renju);
        board->Play(CellIndex(7, 7));
        // Play shape-minded random moves: one of the few best cells by value,
        // never one that makes five, until a long forced win appears.
        while (board->MoveCount() < 80) {
            const Color s = board->SideToMove();
            // Checked before the solver runs, so no kept position has a cell flagged as a five for
            // either side.
            if (board->FlagCount(kFlagFive, s) > 0 ||
                board->FlagCount(kFlagFive, Opponent(s)) > 0) {
                break;
            }
            // The order matters: the search is skipped below 8 stones, and LineLength is read only
            // after Vcf has succeeded.
            if (board->MoveCount() >= 8 && search->Vcf(30) && search->LineLength() >= minLine) {
                SuitePosition position;
                position.renju = renju;
                position.lineLength = search->LineLength();
                for (int i = 0; i < board->MoveCount(); ++i) {
                    position.moves.emplace_back(CellX(board->MoveAt(i)), CellY(board->MoveAt(i)));
                }
                suite.push_back(position);
                break;
            }
            int best[6] = {kNoMove, kNoMove, kNoMove, kNoMove, kNoMove, kNoMove};
            int bestValue[6] = {-1, -1, -1, -1, -1, -1};
            for (int y = 0; y < kBoardSize; ++y) {
                for (int x = 0; x < kBoardSize; ++x) {
                    const int cell = CellIndex(x, y);
                    if (!board->IsEmptyCell(cell) || board->Near(cell) == 0) {
                        continue;
                    }
                    if (!board->IsLegal(cell, s)) {
                        continue;
                    }
                    // The opponent's value counts half, plus noise from 0 to 39: 100, 60 and a
                    // draw of 25 give 155. Skipped cells draw no number, so changing the filters
                    // above changes the suite for a given seed.
                    const int value = board->Value(cell, s) + board->Value(cell, Opponent(s)) / 2 +
                                      static_cast<int>(rng() % 40);
                    // Keeps the six best in descending order. A 50 entering 70, 60, 40, 30, 20, 10
                    // takes the third slot and pushes out the 10; on a tie the earlier cell stays
                    // ahead.
                    for (int k = 0; k < 6; ++k) {
                        if (value > bestValue[k]) {
                            for (int m = 5; m > k; --m) {
                                best[m] = best[m - 1];
                                bestValue[m] = bestValue[m - 1];
                            }
                            best[k] = cell;
                            bestValue[k] = value;
                            break;
                        }
                    }
                }
            }
            int choice = best[rng() % 6];
            // With fewer than six candidates the draw can hit an unused slot, and the best cell is
            // taken instead. If that is missing too, no cell qualified and the game ends.
            if (choice == kNoMove) {
                choice = best[0];
            }
            if (choice == kNoMove) {
                break;
            }
            board->Play(choice);
        }
    }
    return suite;
}

}  // namespace qipan::gomoku::bench
