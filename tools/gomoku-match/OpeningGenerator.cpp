/*
 * Draws random opening shapes and keeps those a judge accepts. MakeOpenings draws on one thread
 * from a single generator, drops shapes whose canonical form was seen before, has the rest judged
 * in parallel and then collects the results in drawing order. The generator and the set of seen
 * forms last for the whole call, so their use must stay in one thread.
 */
#include "OpeningGenerator.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <set>
#include <thread>

#include "gomoku/core/Types.h"

namespace qipan::gomoku::match {
namespace {

// The larger of the two axis differences, so a diagonal step counts as one: (7,7) to (9,8) is 2.
int Distance(const std::pair<int, int>& a, const std::pair<int, int>& b) {
    return std::max(std::abs(a.first - b.first), std::abs(a.second - b.second));
}

}  // namespace

Opening CanonicalPosition(const Opening& opening) {
    const int c = kBoardSize / 2;
    Opening best;
    // The three bits mirror x, mirror y and swap the axes, which covers all eight symmetries of a
    // square. Form 5 takes the offset (1,2) to (-1,2) and then to (2,-1).
    for (int form = 0; form < 8; ++form) {
        Opening blacks, whites;
        for (std::size_t i = 0; i < opening.size(); ++i) {
            int dx = opening[i].first - c, dy = opening[i].second - c;
            if (form & 1) {
                dx = -dx;
            }
            if (form & 2) {
                dy = -dy;
            }
            if (form & 4) {
                std::swap(dx, dy);
            }
            (i % 2 ? whites : blacks).emplace_back(c + dx, c + dy);
        }
        std::sort(blacks.begin(), blacks.end());
        std::sort(whites.begin(), whites.end());
        // The separator is off the board, so it cannot be taken for a stone and marks where
        // Black's end.
        blacks.emplace_back(-1, -1);
        blacks.insert(blacks.end(), whites.begin(), whites.end());
        // The first form is taken outright, since the empty best would compare smaller than any
        // real one.
        if (form == 0 || blacks < best) {
            best = std::move(blacks);
        }
    }
    return best;
}

Opening DrawShape(std::mt19937& rng, const OpeningShape& shape) {
    const int centre = kBoardSize / 2;
    // For 3 to 7 stones span is 5 and the remainder 0..4. A maximum below the minimum gives span
    // 1, hence exactly minStones.
    const int span = std::max(0, shape.maxStones - shape.minStones) + 1;
    const int stones = shape.minStones + static_cast<int>(rng() % static_cast<unsigned>(span));
    Opening opening{{centre, centre}};
    // White's first stone touches Black's: one of the eight neighbours.
    static constexpr int kNeighbour[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                             {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    if (stones >= 2) {
        const auto& step = kNeighbour[rng() % 8];
        opening.emplace_back(centre + step[0], centre + step[1]);
    }
    while (static_cast<int>(opening.size()) < stones) {
        // Colour of the next stone: Black at even positions.
        const std::size_t parity = opening.size() % 2;
        std::vector<std::pair<int, int>> choices;
        // The square is not clipped to the board, so radius must not exceed kBoardSize / 2.
        for (int y = centre - shape.radius; y <= centre + shape.radius; ++y) {
            for (int x = centre - shape.radius; x <= centre + shape.radius; ++x) {
                const std::pair<int, int> p{x, y};
                bool free = true;
                bool nearOpponent = false;
                for (std::size_t i = 0; i < opening.size(); ++i) {
                    if (opening[i] == p) {
                        free = false;
                    }
                    // Stones at positions of the other parity are the opponent's; closeness to a
                    // stone of the same colour does not count.
                    if (i % 2 != parity && Distance(opening[i], p) <= shape.reach) {
                        nearOpponent = true;
                    }
                }
                if (free && nearOpponent) {
                    choices.push_back(p);
                }
            }
        }
        // A tight radius or reach can leave no candidate; the opening then has fewer stones than
        // were drawn for it.
        if (choices.empty()) {
            break;
        }
        // The index refers to the row-by-row scan above, so changing the loop order would change
        // the set a seed gives.
        opening.push_back(choices[rng() % choices.size()]);
    }
    return opening;
}

std::vector<JudgedOpening> MakeOpenings(int count, unsigned seed, bool renju,
                                        const OpeningShape& shape, const JudgeSettings& settings,
                                        int threads, JudgeCounts& counts) {
    counts = JudgeCounts{};
    std::vector<JudgedOpening> kept;
    std::mt19937 rng(seed);
    std::set<Opening> seen;
    threads = std::max(1, threads);
    // One judge per thread, because judging uses state held in the judge.
    std::vector<std::unique_ptr<OpeningJudge>> judges;
    for (int t = 0; t < threads; ++t) {
        judges.push_back(std::make_unique<OpeningJudge>(renju, settings));
    }

    while (static_cast<int>(kept.size()) < count) {
        // A batch of new candidates in drawing order, judged in parallel, then
        // taken in that order: the set does not depend on the thread count.
        std::vector<Opening> batch;
        const std::size_t batchSize = static_cast<std::size_t>(threads) * 2;
        int attempts = 0;
        // The cap ends the search when a small shape has run out of new positions. An empty batch
        // then breaks the outer loop, and fewer than count openings are returned.
        while (batch.size() < batchSize && attempts < 100000) {
            ++attempts;
            Opening candidate = DrawShape(rng, shape);
            // Stones played in another order, or the same shape turned or
            // mirrored about the centre, make the same opening.
            if (!seen.insert(CanonicalPosition(candidate)).second) {
                ++counts.duplicates;
                continue;
            }
            batch.push_back(std::move(candidate));
        }
        if (batch.empty()) {
            break;
        }
        std::vector<Judgement> verdicts(batch.size());
        std::atomic<std::size_t> next{0};
        const auto work = [&](OpeningJudge& judge) {
            // The atomic counter hands out each index once, so each verdict slot has a single
            // writer and needs no lock.
            for (std::size_t i = next.fetch_add(1); i < batch.size(); i = next.fetch_add(1)) {
                verdicts[i] = judge.Judge(batch[i]);
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) {
            pool.emplace_back(work, std::ref(*judges[static_cast<std::size_t>(t)]));
        }
        // The calling thread works as judge 0, which is why the pool starts at 1. The joins must
        // come before the verdicts are read.
        work(*judges[0]);
        for (auto& t : pool) {
            t.join();
        }
        // Results past the last one needed are discarded uncounted. With 4 threads a batch holds
        // 8; if the third fills the set, the other five leave no trace here. Duplicates are
        // counted while drawing, so that figure can depend on the batch size.
        for (std::size_t i = 0; i < batch.size() && static_cast<int>(kept.size()) < count; ++i) {
            ++counts.candidates;
            counts.verdicts[static_cast<std::size_t>(verdicts[i].verdict)]++;
            counts.judged.emplace_back(batch[i], verdicts[i]);
            if (verdicts[i].verdict == Verdict::kKept) {
                kept.push_back({batch[i], verdicts[i].score});
            }
        }
    }
    return kept;
}

}  // namespace qipan::gomoku::match
