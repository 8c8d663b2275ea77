// gomoku-match: plays brains against each other through the Gomocup
// protocol. By default it runs the level ladder of pbrain-qipan: level n+1
// against level n for n = 1..7, `--games` games per pair, `--jobs` games at
// once. The openings are fixed before any game and the same for every pair:
// `--games` / 2 openings, each played twice with colours swapped. They are
// drawn from `--seed` and judged by a deep search that knows nothing of the
// levels (see OpeningJudge), or read from `--openings FILE`.
//
//   gomoku-match [--brain PATH] [--from N] [--to N] [--games N] [--jobs N]
//                [--renju] [--seed N] [--opponent PATH --level N] [--moves]
//                [--a "brain args" --b "brain args"]   (two configurations)
//                [--openings FILE]      (one opening a line: "7,7 8,8 6,8")
//                [--print-openings]     (print the opening set and stop)
//                [--verbose]            (every judged candidate and its verdict; with
//                                        --openings, the judge's verdict on each)
//                [--balance N]          (judge keeps |score| <= N, default 120)
//                [--judge-depth N]      (judge search depth, default 10)
//                [--judge-nodes N]      (judge search node cap, default 3000000)
//                [--playout-moves N]    (judge play-out: a five within N moves rejects, default 20,
//                                        0 no play-out)
//                [--playout-depth N]    (plies of the play-out's search, default 6)
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MatchRunner.h"
#include "Opening.h"
#include "OpeningGenerator.h"
#include "OpeningJudge.h"

using namespace qipan::gomoku::match;

namespace {

// Looks for the brain beside the running program: /opt/m/gomoku-match gives /opt/m/pbrain-qipan.
// When /proc/self/exe cannot be read, argv[0] is used instead, and a name without a slash gives
// ./pbrain-qipan.
std::string DefaultBrain(const char* argv0) {
    std::string self = argv0;
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) {
        // readlink writes no terminating zero, so the length has to come from its return value.
        self.assign(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) +
           "/pbrain-qipan";
}

// Points, wins and losses are counted for `strong`, whichever colour it plays. In a match of two
// configurations it is simply the one given with --a.
struct Pairing {
    Player strong;  // scored side
    Player weak;
};

// A win adds 1 to `points` and a draw 0.5, so 12 wins, 4 draws and 4 losses make 14 points of 20.
struct Score {
    double points = 0;
    int wins = 0, draws = 0, losses = 0, played = 0;
};

// Returns 2 so that main can pass it on as the exit status; failures after the options are
// accepted exit with 1.
int Usage() {
    std::fprintf(
        stderr,
        "usage: gomoku-match [--brain PATH] [--from N] [--to N] [--games N] [--jobs N] [--renju]\n"
        "                    [--seed N] [--opponent PATH --level N] [--moves] [--a ARGS --b ARGS]\n"
        "                    [--openings FILE] [--print-openings] [--verbose] [--balance N]\n"
        "                    [--judge-depth N] [--judge-nodes N] [--playout-moves N] "
        "[--playout-depth N]\n");
    return 2;
}

}  // namespace

// Runs in fixed stages: read and check the options, build the pairings, settle the openings, play
// all games on a pool of threads, print the summary. The openings are complete before the first
// game, so the workers only read `pairings`, `openings` and `queue`, and need the lock just for
// results and output.
int main(int argc, char** argv) {
    std::string brain = DefaultBrain(argv[0]);
    std::string opponent;
    int from = 1, to = 8, games = 20, jobs = 4, level = 8;
    unsigned seed = 2024;
    bool renju = false;
    // The names cross over: `verbose` is set by --moves and prints each game's stones and notes,
    // while --verbose sets `judgeVerbose` for the judge's verdicts.
    bool verbose = false;
    std::string argsA, argsB;
    std::string openingsFile;
    bool printOpenings = false;
    bool judgeVerbose = false;
    JudgeSettings judgeSettings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches no branch and ends in Usage, so
        // argv is never read past its end.
        const bool hasValue = i + 1 < argc;
        if (arg == "--brain" && hasValue) {
            brain = argv[++i];
        } else if (arg == "--opponent" && hasValue) {
            opponent = argv[++i];
        } else if (arg == "--from" && hasValue) {
            from = std::atoi(argv[++i]);
        } else if (arg == "--to" && hasValue) {
            to = std::atoi(argv[++i]);
        } else if (arg == "--games" && hasValue) {
            games = std::atoi(argv[++i]);
        } else if (arg == "--jobs" && hasValue) {
            jobs = std::atoi(argv[++i]);
        } else if (arg == "--level" && hasValue) {
            level = std::atoi(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--renju") {
            renju = true;
        } else if (arg == "--moves") {
            verbose = true;
        } else if (arg == "--balance" && hasValue) {
            judgeSettings.balance = std::atoi(argv[++i]);
        } else if (arg == "--judge-depth" && hasValue) {
            judgeSettings.searchDepth = std::atoi(argv[++i]);
        } else if (arg == "--judge-nodes" && hasValue) {
            judgeSettings.searchNodes = std::atoll(argv[++i]);
        } else if (arg == "--playout-moves" && hasValue) {
            judgeSettings.playoutMoves = std::atoi(argv[++i]);
        } else if (arg == "--playout-depth" && hasValue) {
            judgeSettings.playoutDepth = std::atoi(argv[++i]);
        } else if (arg == "--openings" && hasValue) {
            openingsFile = argv[++i];
        } else if (arg == "--print-openings") {
            printOpenings = true;
        } else if (arg == "--verbose") {
            judgeVerbose = true;
        } else if (arg == "--a" && hasValue) {
            argsA = argv[++i];
        } else if (arg == "--b" && hasValue) {
            argsB = argv[++i];
        } else {
            return Usage();
        }
    }
    // Also catches text given for a number: atoi turns it into 0, which is out of range for
    // --from, --to, --games, --jobs and --level. The limits on `from` and `to` apply even when
    // --a/--b or --opponent replaces the ladder.
    if (from < 1 || to > 8 || from >= to || games < 2 || jobs < 1 || level < 1 || level > 8 ||
        judgeSettings.balance < 0 || judgeSettings.searchDepth < 1 ||
        judgeSettings.searchDepth > 30 || judgeSettings.searchNodes < 1 ||
        judgeSettings.playoutMoves < 0 || judgeSettings.playoutMoves > 225 ||
        judgeSettings.playoutDepth < 1 || judgeSettings.playoutDepth > 30) {
        return Usage();
    }
    // Checked up front, so that a wrong path fails before the openings are judged.
    if (access(brain.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "gomoku-match: brain '%s' is not executable\n", brain.c_str());
        return 1;
    }

    const auto qipan = [&](int lv) {
        // Built by appending: GCC 12 warns (-Wrestrict) on "L" + std::string here.
        std::string name = "L";
        name += std::to_string(lv);
        return Player{brain, {"--level", std::to_string(lv)}, name};
    };
    std::vector<Pairing> pairings;
    // Splits at spaces only, with no quoting, so an argument cannot contain a space. Runs of
    // spaces give no empty words. "--level 8" finds the space at 7, takes "--level", then takes
    // "8" from position 8 to the end.
    const auto split = [](const std::string& text) {
        std::vector<std::string> words;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find(' ', start);
            const std::string word =
                text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!word.empty()) {
                words.push_back(word);
            }
            // Needed to end the loop: npos + 1 wraps to 0, and the scan would start over from the
            // beginning.
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
        return words;
    };
    // Both --a and --b must be given; one alone is ignored and the next modes apply. The two
    // configurations take precedence over --opponent, and that over the ladder.
    if (!argsA.empty() && !argsB.empty()) {
        // Two configurations of the same brain; the first is scored.
        pairings.push_back({Player{brain, split(argsA), "A[" + argsA + "]"},
                            Player{brain, split(argsB), "B[" + argsB + "]"}});
    } else if (!opponent.empty()) {
        // The level goes to our brain, which is the scored side; the opponent is started without
        // arguments.
        pairings.push_back({qipan(level), Player{opponent, {}, opponent}});
    } else {
        // The defaults 1 and 8 give seven pairings, from L2 against L1 up to L8 against L7.
        for (int lv = from; lv < to; ++lv) {
            pairings.push_back({qipan(lv + 1), qipan(lv)});
        }
    }

    // Rounded up: 20 games need 10 openings, 21 need 11, the last of them played once.
    const int openingCount = (games + 1) / 2;
    std::vector<Opening> openings;
    const char* rule = renju ? "renju" : "freestyle";
    if (!openingsFile.empty()) {
        std::string error;
        if (!LoadOpenings(openingsFile, openings, error)) {
            std::fprintf(stderr, "gomoku-match: %s\n", error.c_str());
            return 1;
        }
        // Covers the whole file, including openings beyond the number needed, and reports them
        // counted from 1.
        for (std::size_t i = 0; i < openings.size(); ++i) {
            if (!OpeningJudge::Playable(openings[i], renju)) {
                std::fprintf(
                    stderr,
                    "gomoku-match: %s: opening %zu (%s) cannot be played under the %s rule\n",
                    openingsFile.c_str(), i + 1, FormatOpening(openings[i]).c_str(), rule);
                return 1;
            }
        }
        if (static_cast<int>(openings.size()) < openingCount) {
            std::fprintf(stderr, "gomoku-match: %s holds %zu openings, %d games need %d\n",
                         openingsFile.c_str(), openings.size(), games, openingCount);
            return 1;
        }
        // Extra openings are dropped from the end, so the file's order decides which are played.
        openings.resize(static_cast<std::size_t>(openingCount));
        std::printf("openings: %d from %s\n", openingCount, openingsFile.c_str());
        if (judgeVerbose) {
            // The judge's view of the given set; it is played as given.
            OpeningJudge judge(renju, judgeSettings);
            for (const Opening& opening : openings) {
                const Judgement judgement = judge.Judge(opening);
                std::printf("judge: %-40s %s (score %d)\n", FormatOpening(opening).c_str(),
                            VerdictName(judgement.verdict), judgement.score);
                std::fflush(stdout);
            }
        }
    } else {
        JudgeCounts counts;
        // --jobs also sets the number of judging threads here, as no game is running yet.
        const auto judged =
            MakeOpenings(openingCount, seed, renju, OpeningShape{}, judgeSettings, jobs, counts);
        if (judgeVerbose) {
            for (const auto& [stones, judgement] : counts.judged) {
                std::printf("judge: %-40s %s", FormatOpening(stones).c_str(),
                            VerdictName(judgement.verdict));
                // Only these verdicts come after the judge's search; for the others the score is
                // still its default 0 and would mislead.
                if (judgement.verdict == Verdict::kKept ||
                    judgement.verdict == Verdict::kUnbalanced ||
                    judgement.verdict == Verdict::kQuickWin) {
                    std::printf(" (score %d)", judgement.score);
                }
                if (judgement.verdict == Verdict::kQuickWin) {
                    std::printf(" (five after %d moves)", judgement.playoutMoves);
                }
                std::printf("\n");
            }
        }
        // The set in the --openings file form.
        std::printf(
            "# openings: %s, seed %u, judge depth %d, balance %d, play-out %d moves at depth %d\n",
            rule, seed, judgeSettings.searchDepth, judgeSettings.balance,
            judgeSettings.playoutMoves, judgeSettings.playoutDepth);
        std::printf(
            "# judged %d candidates (%d duplicates skipped): kept %d, illegal %d, forced win for "
            "the side "
            "to move %d, for the other side %d, unbalanced %d, won quickly in the play-out %d\n",
            counts.candidates, counts.duplicates, counts.verdicts[static_cast<int>(Verdict::kKept)],
            counts.verdicts[static_cast<int>(Verdict::kIllegal)],
            counts.verdicts[static_cast<int>(Verdict::kMoverWins)],
            counts.verdicts[static_cast<int>(Verdict::kOtherWins)],
            counts.verdicts[static_cast<int>(Verdict::kUnbalanced)],
            counts.verdicts[static_cast<int>(Verdict::kQuickWin)]);
        for (const JudgedOpening& o : judged) {
            // The score follows a '#', so the line still reads as an opening when it is fed back
            // through --openings.
            std::printf("%-40s # score %d\n", FormatOpening(o.stones).c_str(), o.score);
            openings.push_back(o.stones);
        }
        // A short set has to stop the run, because the workers index `openings` by game number
        // without a check.
        if (static_cast<int>(openings.size()) < openingCount) {
            std::fprintf(stderr, "gomoku-match: the judge kept only %zu openings of %d\n",
                         openings.size(), openingCount);
            return 1;
        }
    }
    std::fflush(stdout);
    // Comes after both ways of getting the openings, so with --openings it acts as a check of the
    // file.
    if (printOpenings) {
        return 0;
    }
    struct Job {
        std::size_t pairing;
        int game;
    };
    std::vector<Job> queue;
    // Queued pair by pair. A game's place in the queue also feeds its random seed, so reordering
    // the queue changes the seeds.
    for (std::size_t p = 0; p < pairings.size(); ++p) {
        for (int g = 0; g < games; ++g) {
            queue.push_back({p, g});
        }
    }
    // Sized before the threads start and not resized later, so each pairing and game has a fixed
    // slot.
    std::vector<Score> scores(pairings.size());
    // Per pair and game: 1 the scored side won, 0 it lost, -1 draw.
    std::vector<std::vector<int>> results(pairings.size(),
                                          std::vector<int>(static_cast<std::size_t>(games), -1));
    std::mutex lock;
    std::atomic<std::size_t> next{0};
    const auto worker = [&]() {
        for (;;) {
            // Hands each index to exactly one worker. A worker that gets one past the end is
            // finished, so more jobs than games do no harm.
            const std::size_t index = next.fetch_add(1);
            if (index >= queue.size()) {
                return;
            }
            const Job job = queue[index];
            const Pairing& pairing = pairings[job.pairing];
            // Games 2k and 2k + 1 share opening k with the colours swapped: game 6 has the scored
            // side as Black on opening 3, game 7 as White. The summary relies on this pairing.
            const bool strongIsBlack = job.game % 2 == 0;
            GameSpec spec;
            spec.black = strongIsBlack ? pairing.strong : pairing.weak;
            spec.white = strongIsBlack ? pairing.weak : pairing.strong;
            // Each game its own random stream for the brains' weak-level choices.
            const std::string gameSeed =
                std::to_string(seed * 1000003u + static_cast<unsigned>(index));
            // The seed depends on the queue index and not on the thread that plays the game. The
            // digit is appended as text, to give the two sides different seeds: seed 2024 and
            // index 0 make 2024006072, so Black gets 20240060721 and White 20240060722. A program
            // other than the brain gets no --seed, as it may not know the option.
            for (Player* player : {&spec.black, &spec.white}) {
                if (player->program == brain) {
                    player->args.push_back("--seed");
                    player->args.push_back(gameSeed + (player == &spec.black ? "1" : "2"));
                }
            }
            spec.opening = openings[static_cast<std::size_t>(job.game / 2)];
            spec.renju = renju;
            // Played outside the lock; holding it here would let only one game run at a time.
            const GameRecord record = PlayGame(spec);
            // Points are from the scored side's view. The values 0, 0.5 and 1 are assigned and not
            // computed, so comparing them with == below is exact.
            double points = 0.5;
            if (record.outcome != Outcome::kDraw) {
                const bool blackWon = record.outcome == Outcome::kBlackWins;
                // True when the winning colour is the scored side's: if White wins and the scored
                // side is White, false == false gives 1.0.
                points = blackWon == strongIsBlack ? 1.0 : 0.0;
            }
            // Held to the end of the loop body, so the totals stay consistent and a game's move
            // list and notes are not mixed with another game's lines.
            std::lock_guard<std::mutex> guard(lock);
            Score& score = scores[job.pairing];
            score.points += points;
            score.played++;
            (points == 1.0 ? score.wins : points == 0.0 ? score.losses : score.draws)++;
            // A draw leaves the -1 the slot was filled with.
            if (points != 0.5) {
                results[job.pairing][static_cast<std::size_t>(job.game)] = points == 1.0 ? 1 : 0;
            }
            std::printf("game %s(%s) vs %s(%s) opening %d: %s after %d moves (%s)\n",
                        spec.black.name.c_str(), "black", spec.white.name.c_str(), "white",
                        job.game / 2,
                        record.outcome == Outcome::kDraw        ? "draw"
                        : record.outcome == Outcome::kBlackWins ? "black wins"
                                                                : "white wins",
                        record.moves, record.reason.c_str());
            if (verbose) {
                std::printf("  moves:");
                for (const auto& [x, y] : record.stones) {
                    std::printf(" %d,%d", x, y);
                }
                std::printf("\n");
                for (const std::string& note : record.notes) {
                    std::printf("    %s\n", note.c_str());
                }
            }
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < jobs; ++i) {
        threads.emplace_back(worker);
    }
    // After the joins no worker is left, so the summary reads `scores` and `results` without the
    // lock.
    for (auto& t : threads) {
        t.join();
    }

    // The temporary "seed ..." string lives until the end of the full expression, so its c_str()
    // is valid throughout the printf call.
    std::printf(
        "\nrule: %s, %d games per pair, %d openings (%s)\n", rule, games, openingCount,
        openingsFile.empty() ? ("seed " + std::to_string(seed)).c_str() : openingsFile.c_str());
    for (std::size_t p = 0; p < pairings.size(); ++p) {
        const Score& s = scores[p];
        // Each opening's two games (scored side Black, then White): won both,
        // lost both, or the same colour won both.
        int both = 0, neither = 0, blackBoth = 0, whiteBoth = 0;
        // Steps over whole pairs only. With 21 games the last pair is 18 and 19, and game 20,
        // whose opening has no second game, counts in the score but not here.
        for (int g = 0; g + 1 < games; g += 2) {
            const int asBlack = results[p][static_cast<std::size_t>(g)];
            const int asWhite = results[p][static_cast<std::size_t>(g) + 1];
            // A drawn game holds -1 and fits none of the four cases, so their sum can be less than
            // the number of openings.
            if (asBlack == 1 && asWhite == 1) {
                ++both;
            }
            if (asBlack == 0 && asWhite == 0) {
                ++neither;
            }
            // The scored side won as Black and lost as White, so Black won both games: a sign that
            // the opening favours Black more than it separates the players.
            if (asBlack == 1 && asWhite == 0) {
                ++blackBoth;
            }
            if (asBlack == 0 && asWhite == 1) {
                ++whiteBoth;
            }
        }
        // The test of s.played avoids a division by zero; 14 points from 20 games print as 70%.
        std::printf(
            "%s vs %s: %.1f / %d (%.0f%%)  W%d D%d L%d  openings: won both %d, lost both %d, "
            "Black won both %d, White won both %d\n",
            pairings[p].strong.name.c_str(), pairings[p].weak.name.c_str(), s.points, s.played,
            s.played ? 100.0 * s.points / s.played : 0.0, s.wins, s.draws, s.losses, both, neither,
            blackBoth, whiteBoth);
    }
    return 0;
}
