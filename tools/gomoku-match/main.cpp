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
//                [--b-brain PATH]       (B runs this program, e.g. an older build)
//                [--time MS]            (time per move, INFO timeout_turn to both brains)
//                [--match-time MS]      (INFO timeout_match, and time_left before each move)
//                [--record FILE]        (appends each game: result, then its stones "x,y" from
//                                        the first, e.g. "B 7,7 8,8 ..."; B, W or D)
//                [--sprt E0,E1[,A,B]]   (stop when the SPRT of H0 "E0 Elo" against H1
//                                        "E1 Elo" decides, error rates A and B, default 0.05)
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

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MatchRunner.h"
#include "MatchStats.h"
#include "Opening.h"
#include "OpeningGenerator.h"
#include "OpeningJudge.h"

using namespace qipan::gomoku::match;

namespace {

// Finds pbrain-qipan in the directory of the running binary. /proc/self/exe gives the real path
// even when the program was started through PATH or a symlink; argv[0] is the fallback when
// readlink fails. A binary at /opt/x/gomoku-match yields /opt/x/pbrain-qipan, and a name without a
// slash yields ./pbrain-qipan.
std::string DefaultBrain(const char* argv0) {
    std::string self = argv0;
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink writes no terminating NUL, so the length it returns must bound the copy.
    if (n > 0) {
        self.assign(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) +
           "/pbrain-qipan";
}

// Score, Elo and SPRT figures are taken from the side of `strong`. The name fits the ladder only:
// with --a and --b it is simply configuration A.
struct Pairing {
    Player strong;  // scored side
    Player weak;
};

// Totals of one pairing for its scored side. Each finished game adds one to `played` and to
// exactly one of wins, draws and losses, so points equals wins plus half the draws.
struct Score {
    double points = 0;
    int wins = 0, draws = 0, losses = 0, played = 0;
};

// Returns the exit status for bad arguments, so that main can end with `return Usage()`.
int Usage() {
    std::fprintf(
        stderr,
        "usage: gomoku-match [--brain PATH] [--from N] [--to N] [--games N] [--jobs N] [--renju]\n"
        "                    [--seed N] [--opponent PATH --level N] [--moves] [--a ARGS --b ARGS]\n"
        "                    [--openings FILE] [--print-openings] [--verbose] [--balance N]\n"
        "                    [--judge-depth N] [--judge-nodes N] [--playout-moves N] "
        "[--playout-depth N]\n"
        "                    [--b-brain PATH] [--time MS] [--match-time MS] [--sprt E0,E1[,A,B]]\n"
        "                    [--record FILE]\n");
    return 2;
}

}  // namespace

// Parses and checks the options, builds the pairings, fixes the opening set, then lets `jobs`
// threads work through one queue of games and prints a summary per pairing. Exit status is 2 for
// bad arguments, 1 when a brain, an openings file, the generated set or the record file cannot be
// used, and 0 otherwise, whoever won.
int main(int argc, char** argv) {
    std::string brain = DefaultBrain(argv[0]);
    std::string opponent;
    // With these defaults the ladder has 7 pairings of 20 games, so 140 games over 10 openings.
    int from = 1, to = 8, games = 20, jobs = 4, level = 8;
    unsigned seed = 2024;
    bool renju = false;
    bool verbose = false;
    std::string argsA, argsB;
    std::string brainB;
    std::string recordFile;
    int turnMs = 0, matchMs = 0;
    bool sprt = false;
    SprtSettings sprtSettings;
    std::string openingsFile;
    bool printOpenings = false;
    bool judgeVerbose = false;
    JudgeSettings judgeSettings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches no branch below and ends in
        // Usage().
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
        } else if (arg == "--record" && hasValue) {
            recordFile = argv[++i];
        } else if (arg == "--b-brain" && hasValue) {
            brainB = argv[++i];
        } else if (arg == "--time" && hasValue) {
            turnMs = std::atoi(argv[++i]);
        } else if (arg == "--match-time" && hasValue) {
            matchMs = std::atoi(argv[++i]);
        } else if (arg == "--sprt" && hasValue) {
            sprt = true;
            if (!ParseSprt(argv[++i], sprtSettings)) {
                std::fprintf(stderr,
                             "gomoku-match: --sprt wants E0,E1 or E0,E1,ALPHA,BETA with E0 < E1 "
                             "and error rates in (0, 0.5)\n");
                return 2;
            }
        } else {
            return Usage();
        }
    }
    // Two games are the least that play one opening with both colours. Zero is allowed for the
    // balance, the play-out moves and the two time options, where it is a meaningful setting. atoi
    // gives 0 for text that is no number, which this check refuses for the options that must be at
    // least 1. The level range is checked even when --a/--b or --opponent make it irrelevant.
    if (from < 1 || to > 8 || from >= to || games < 2 || jobs < 1 || level < 1 || level > 8 ||
        judgeSettings.balance < 0 || judgeSettings.searchDepth < 1 ||
        judgeSettings.searchDepth > 30 || judgeSettings.searchNodes < 1 ||
        judgeSettings.playoutMoves < 0 || judgeSettings.playoutMoves > 225 ||
        judgeSettings.playoutDepth < 1 || judgeSettings.playoutDepth > 30 || turnMs < 0 ||
        matchMs < 0) {
        return Usage();
    }
    if (!brainB.empty() && access(brainB.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "gomoku-match: brain '%s' is not executable\n", brainB.c_str());
        return 1;
    }
    // Checked before the openings are made, since judging them can take long. --print-openings
    // therefore needs an executable brain as well.
    if (access(brain.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "gomoku-match: brain '%s' is not executable\n", brain.c_str());
        return 1;
    }

    // Makes the player for one ladder level: level 3 runs `brain` with "--level 3" under the name
    // "L3".
    const auto qipan = [&](int lv) {
        // Built by appending: GCC 12 warns (-Wrestrict) on "L" + std::string here.
        std::string name = "L";
        name += std::to_string(lv);
        return Player{brain, {"--level", std::to_string(lv)}, name};
    };
    std::vector<Pairing> pairings;
    // Cuts an argument string at spaces. Runs of spaces give empty words, which are dropped, so
    // "--level  5" becomes "--level" and "5". Quotes have no special meaning, so a single argument
    // cannot contain a space.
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
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
        return words;
    };
    // The first case that applies wins: --a together with --b, then --opponent, then the ladder.
    // Only one of --a and --b is not enough to enter this branch.
    if (!argsA.empty() && !argsB.empty()) {
        // Two configurations of the same brain; the first is scored.
        pairings.push_back(
            {Player{brain, split(argsA), "A[" + argsA + "]"},
             Player{brainB.empty() ? brain : brainB, split(argsB), "B[" + argsB + "]"}});
    } else if (!opponent.empty()) {
        // The opponent is started without extra arguments and is listed under its path; the brain
        // at --level is the scored side.
        pairings.push_back({qipan(level), Player{opponent, {}, opponent}});
    } else {
        // `to` is the highest level played, as the upper side of the last pair: 1 to 8 gives L2
        // against L1 up to L8 against L7.
        for (int lv = from; lv < to; ++lv) {
            pairings.push_back({qipan(lv + 1), qipan(lv)});
        }
    }

    // Rounded up, so that an odd last game has an opening too: 20 games need 10 openings, 5 games
    // need 3, the third being played once.
    int openingCount = (games + 1) / 2;
    std::vector<Opening> openings;
    const char* rule = renju ? "renju" : "freestyle";
    if (!openingsFile.empty()) {
        std::string error;
        if (!LoadOpenings(openingsFile, openings, error)) {
            std::fprintf(stderr, "gomoku-match: %s\n", error.c_str());
            return 1;
        }
        // One unplayable opening stops the run before any game starts. The number in the message
        // counts from 1.
        for (std::size_t i = 0; i < openings.size(); ++i) {
            if (!OpeningJudge::Playable(openings[i], renju)) {
                std::fprintf(
                    stderr,
                    "gomoku-match: %s: opening %zu (%s) cannot be played under the %s rule\n",
                    openingsFile.c_str(), i + 1, FormatOpening(openings[i]).c_str(), rule);
                return 1;
            }
        }
        // openingCount is a divisor when a game picks its opening, so an empty set must not get
        // past this point.
        if (openings.empty()) {
            std::fprintf(stderr, "gomoku-match: %s holds no opening\n", openingsFile.c_str());
            return 1;
        }
        // More games than the file has openings for: the set is played again
        // (with other seeds), opening by opening.
        if (static_cast<int>(openings.size()) > openingCount) {
            openings.resize(static_cast<std::size_t>(openingCount));
        }
        // From here on the count is the size of the set, which may be smaller than asked. With 6
        // openings and 20 games, games 12 and 13 start again at opening 0.
        openingCount = static_cast<int>(openings.size());
        std::printf("openings: %d from %s\n", openingCount, openingsFile.c_str());
        // Runs after the set has been cut to size, so only openings that will be played are
        // judged. The verdicts are printed and change nothing.
        if (judgeVerbose) {
            // The judge's view of the given set; it is played as given.
            OpeningJudge judge(renju, judgeSettings);
            for (const Opening& opening : openings) {
                const Judgement judgement = judge.Judge(opening);
                std::printf("judge: %-40s %s (score %d)\n", FormatOpening(opening).c_str(),
                            VerdictName(judgement.verdict), judgement.score);
                // A judgement can take long, so each line is pushed out as soon as it is known.
                std::fflush(stdout);
            }
        }
    } else {
        JudgeCounts counts;
        const auto judged =
            MakeOpenings(openingCount, seed, renju, OpeningShape{}, judgeSettings, jobs, counts);
        if (judgeVerbose) {
            for (const auto& [stones, judgement] : counts.judged) {
                std::printf("judge: %-40s %s", FormatOpening(stones).c_str(),
                            VerdictName(judgement.verdict));
                // Only the verdicts reached after the judge's search show a score; for an illegal
                // opening or a forced win the field may still hold its default 0.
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
        // The score follows a '#', apart from the stones. Copying the stones into `openings` lets
        // the rest of main ignore whether the set was read or generated.
        for (const JudgedOpening& o : judged) {
            std::printf("%-40s # score %d\n", FormatOpening(o.stones).c_str(), o.score);
            openings.push_back(o.stones);
        }
        // A generated set that is too small ends the run, unlike a short openings file, which is
        // played round again.
        if (static_cast<int>(openings.size()) < openingCount) {
            std::fprintf(stderr, "gomoku-match: the judge kept only %zu openings of %d\n",
                         openings.size(), openingCount);
            return 1;
        }
    }
    // Shows the opening set before the first game ends, even when the output goes to a pipe or
    // file.
    std::fflush(stdout);
    if (printOpenings) {
        return 0;
    }
    // The game number carries the rest of the setup: its lowest bit decides the colours and half
    // of it picks the opening. In game 7 the scored side has White and the opening is number 3,
    // counted from 0.
    struct Job {
        std::size_t pairing;
        int game;
    };
    std::vector<Job> queue;
    // The two games of an opening stand next to each other in the queue, so pairs complete early
    // and the SPRT gets its first results soon.
    for (std::size_t p = 0; p < pairings.size(); ++p) {
        for (int g = 0; g < games; ++g) {
            queue.push_back({p, g});
        }
    }
    // A single `decided` flag stops the whole queue, so a verdict on one pairing would cut off the
    // others.
    if (sprt && pairings.size() != 1) {
        std::fprintf(stderr, "gomoku-match: --sprt tests one pairing (--a/--b or --opponent)\n");
        return 2;
    }
    // This and the other per-pairing vectors get their full size before the threads start and are
    // never resized; workers only change elements, under `lock`.
    std::vector<Score> scores(pairings.size());
    std::vector<PairTally> tallies(pairings.size());
    // Per pair: the scored side's answers and their time, and the other's.
    struct TimeUse {
        int answered[2] = {0, 0};
        double totalMs[2] = {0, 0};
        double longestMs[2] = {0, 0};
    };
    // In gamePoints -1 marks a game that has not finished. It cannot be 0, because that is the
    // score of a loss.
    std::vector<TimeUse> times(pairings.size());
    std::vector<std::vector<double>> gamePoints(
        pairings.size(), std::vector<double>(static_cast<std::size_t>(games), -1));
    // Atomic because workers read it at the top of their loop without holding `lock`.
    std::atomic<bool> decided{false};
    FILE* recordOut = nullptr;
    if (!recordFile.empty()) {
        // Opened for appending, so the records of former runs stay in the file. Opening it before
        // the threads start means a bad path costs no games.
        recordOut = std::fopen(recordFile.c_str(), "a");
        if (recordOut == nullptr) {
            std::fprintf(stderr, "gomoku-match: cannot open '%s' to record the games: %s\n",
                         recordFile.c_str(), std::strerror(errno));
            return 1;
        }
    }
    // Per pair and game: 1 the scored side won, 0 it lost, -1 draw.
    std::vector<std::vector<int>> results(pairings.size(),
                                          std::vector<int>(static_cast<std::size_t>(games), -1));
    // Guards everything a worker does after its game: the per-pairing vectors, the record file and
    // the printing.
    std::mutex lock;
    std::atomic<std::size_t> next{0};
    // Each thread takes a queue index, plays that game without the lock and then books the result
    // under it. Holding the lock during PlayGame would let only one game run at a time.
    const auto worker = [&]() {
        for (;;) {
            // The atomic increment gives every index to one thread only. The counter may run past
            // the end of the queue, where each thread stops.
            const std::size_t index = next.fetch_add(1);
            // `decided` is tested only between games. Those already running when the SPRT decides
            // are played to the end and still counted.
            if (index >= queue.size() || decided.load()) {
                return;
            }
            const Job job = queue[index];
            const Pairing& pairing = pairings[job.pairing];
            // Even games give the scored side Black and odd games White, so games 2k and 2k+1 are
            // one opening with colours swapped.
            const bool strongIsBlack = job.game % 2 == 0;
            GameSpec spec;
            spec.black = strongIsBlack ? pairing.strong : pairing.weak;
            spec.white = strongIsBlack ? pairing.weak : pairing.strong;
            // Each game its own random stream for the brains' weak-level choices.
            const std::string gameSeed =
                std::to_string(seed * 1000003u + static_cast<unsigned>(index));
            // Only a player that runs the `brain` program gets --seed; one with another path is
            // started with its arguments unchanged. Black's seed ends in 1 and White's in 2, so
            // the two differ even within a game. With seed 2024 the first game gives Black
            // 20240060721. The arguments are added to the copies in `spec`, so the pairing stays
            // as it was for later games.
            for (Player* player : {&spec.black, &spec.white}) {
                if (player->program == brain) {
                    player->args.push_back("--seed");
                    player->args.push_back(gameSeed + (player == &spec.black ? "1" : "2"));
                }
            }
            // Games 0 and 1 take opening 0, games 2 and 3 take opening 1, and the remainder wraps
            // round when the games outnumber the openings.
            spec.opening = openings[static_cast<std::size_t>(job.game / 2 % openingCount)];
            spec.renju = renju;
            spec.turnTimeoutMs = turnMs;
            spec.matchTimeoutMs = matchMs;
            const GameRecord record = PlayGame(spec);
            double points = 0.5;
            if (record.outcome != Outcome::kDraw) {
                const bool blackWon = record.outcome == Outcome::kBlackWins;
                // Turns a result by colour into one for the scored side: when White wins and the
                // scored side has White, both sides of the comparison are false, they match, and
                // it gets 1.0.
                points = blackWon == strongIsBlack ? 1.0 : 0.0;
            }
            // Held until the end of the loop body, so the output lines of one game are not mixed
            // with another's.
            std::lock_guard<std::mutex> guard(lock);
            Score& score = scores[job.pairing];
            // points is only ever set to 0, 0.5 or 1, which a double holds exactly, so the
            // comparisons with == below are reliable.
            score.points += points;
            score.played++;
            (points == 1.0 ? score.wins : points == 0.0 ? score.losses : score.draws)++;
            // A draw keeps the initial -1, the same value as a game that was never played.
            if (points != 0.5) {
                results[job.pairing][static_cast<std::size_t>(job.game)] = points == 1.0 ? 1 : 0;
            }
            // The letter names the winning colour, not the scored side, in the form that
            // SamplesOfGame of the tuner reads. Flushing after each game keeps the finished ones
            // if the run is interrupted.
            if (recordOut != nullptr) {
                std::fprintf(recordOut, "%c",
                             record.outcome == Outcome::kDraw        ? 'D'
                             : record.outcome == Outcome::kBlackWins ? 'B'
                                                                     : 'W');
                for (const auto& [x, y] : record.stones) {
                    std::fprintf(recordOut, " %d,%d", x, y);
                }
                std::fprintf(recordOut, "\n");
                std::fflush(recordOut);
            }
            TimeUse& use = times[job.pairing];
            // The record's arrays are indexed by colour, Black first, but TimeUse by side. In an
            // odd game Black's numbers (colour 0) go to slot 1 and White's to slot 0.
            for (int colour = 0; colour < 2; ++colour) {
                // Slot 0: the scored side.
                const int side = (colour == 0) == strongIsBlack ? 0 : 1;
                use.answered[side] += record.answered[colour];
                use.totalMs[side] += record.totalMs[colour];
                use.longestMs[side] = std::max(use.longestMs[side], record.longestMs[colour]);
            }
            auto& pairPoints = gamePoints[job.pairing];
            // Stored before looking for the partner game. As both steps happen under one lock, the
            // game of a pair that finishes second finds the first, and the pair is added exactly
            // once.
            pairPoints[static_cast<std::size_t>(job.game)] = points;
            // Flipping the lowest bit gives the partner: 6 and 7 belong together. With 5 games,
            // game 4 would pair with 5, which the size test below rules out.
            const std::size_t mate = static_cast<std::size_t>(job.game ^ 1);
            if (mate < pairPoints.size() && pairPoints[mate] >= 0) {
                tallies[job.pairing].Add(points, pairPoints[mate]);
                // The test looks at complete pairs only. Pairs that finish after the decision
                // still enter the tally but no longer print or change the verdict here.
                if (sprt && !decided.load()) {
                    const PairTally& tally = tallies[job.pairing];
                    const SprtVerdict verdict = tally.Verdict(sprtSettings);
                    // With both error rates at 0.05 the bounds are log(0.05/0.95) and
                    // log(0.95/0.05), about -2.94 and 2.94.
                    std::printf("sprt: %d pairs, LLR %.2f (bounds %.2f, %.2f)\n", tally.Pairs(),
                                tally.Llr(sprtSettings),
                                std::log(sprtSettings.beta / (1 - sprtSettings.alpha)),
                                std::log((1 - sprtSettings.beta) / sprtSettings.alpha));
                    if (verdict != SprtVerdict::kContinue) {
                        decided = true;
                        std::printf("sprt: %s accepted\n",
                                    verdict == SprtVerdict::kAcceptH1 ? "H1" : "H0");
                    }
                }
            }
            // Lines appear in the order games finish, not in queue order, and the opening number
            // counts from 0.
            std::printf("game %s(%s) vs %s(%s) opening %d: %s after %d moves (%s)\n",
                        spec.black.name.c_str(), "black", spec.white.name.c_str(), "white",
                        job.game / 2 % openingCount,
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
    // With more jobs than games the surplus threads find the queue empty and return at once.
    for (int i = 0; i < jobs; ++i) {
        threads.emplace_back(worker);
    }
    // After the joins no worker is left, so the summary reads the shared data without the lock and
    // the record file can be closed.
    for (auto& t : threads) {
        t.join();
    }
    if (recordOut != nullptr) {
        std::fclose(recordOut);
    }

    // The temporary "seed ..." string lives until the whole printf call has ended, so its c_str()
    // stays valid there.
    std::printf(
        "\nrule: %s, %d games per pair, %d openings (%s)\n", rule, games, openingCount,
        openingsFile.empty() ? ("seed " + std::to_string(seed)).c_str() : openingsFile.c_str());
    for (std::size_t p = 0; p < pairings.size(); ++p) {
        const Score& s = scores[p];
        // Each opening's two games (scored side Black, then White): won both,
        // lost both, or the same colour won both.
        int both = 0, neither = 0, blackBoth = 0, whiteBoth = 0;
        // Steps over game pairs and leaves out an odd last game. A pair with a draw or an unplayed
        // game fits none of the four cases, so the counts can add up to less than the number of
        // pairs. An opening played more than once counts each time.
        for (int g = 0; g + 1 < games; g += 2) {
            const int asBlack = results[p][static_cast<std::size_t>(g)];
            const int asWhite = results[p][static_cast<std::size_t>(g) + 1];
            if (asBlack == 1 && asWhite == 1) {
                ++both;
            }
            if (asBlack == 0 && asWhite == 0) {
                ++neither;
            }
            if (asBlack == 1 && asWhite == 0) {
                ++blackBoth;
            }
            if (asBlack == 0 && asWhite == 1) {
                ++whiteBoth;
            }
        }
        // Includes games without a finished partner, unlike the Elo line below, which rests on
        // complete pairs. The test of s.played avoids a division by zero.
        std::printf(
            "%s vs %s: %.1f / %d (%.0f%%)  W%d D%d L%d  openings: won both %d, lost both %d, "
            "Black won both %d, White won both %d\n",
            pairings[p].strong.name.c_str(), pairings[p].weak.name.c_str(), s.points, s.played,
            s.played ? 100.0 * s.points / s.played : 0.0, s.wins, s.draws, s.losses, both, neither,
            blackBoth, whiteBoth);
        const EloEstimate elo = tallies[p].Estimate();
        if (elo.pairs > 0) {
            std::printf("  Elo %+.0f (95%% %+.0f .. %+.0f) over %d complete pairs, pentanomial",
                        elo.elo, elo.low, elo.high, elo.pairs);
            // Two games give the scored side 0, 0.5, 1, 1.5 or 2 points, hence the five classes of
            // a pentanomial count.
            for (const int c : tallies[p].Counts()) {
                std::printf(" %d", c);
            }
            std::printf("\n");
        }
        const TimeUse& use = times[p];
        for (int side = 0; side < 2; ++side) {
            // A side that gave no answers has no average, and the division would be by zero.
            if (use.answered[side] > 0) {
                std::printf("  %s: %d answers, %.0f ms average, %.0f ms longest\n",
                            (side == 0 ? pairings[p].strong : pairings[p].weak).name.c_str(),
                            use.answered[side], use.totalMs[side] / use.answered[side],
                            use.longestMs[side]);
            }
        }
        // Computed anew from all pairs, including those that finished after the decision, so the
        // LLR can differ from the last one printed during play.
        if (sprt) {
            const SprtVerdict verdict = tallies[p].Verdict(sprtSettings);
            std::printf("  SPRT [%g, %g] alpha %g beta %g: LLR %.2f, %s\n", sprtSettings.elo0,
                        sprtSettings.elo1, sprtSettings.alpha, sprtSettings.beta,
                        tallies[p].Llr(sprtSettings),
                        verdict == SprtVerdict::kAcceptH1   ? "H1 accepted"
                        : verdict == SprtVerdict::kAcceptH0 ? "H0 accepted"
                                                            : "undecided");
        }
    }
    return 0;
}
