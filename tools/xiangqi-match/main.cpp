// xiangqi-match: plays a match of two UCI xiangqi engines from a set of
// varied openings with alternating colours, several games at once.
//
//   xiangqi-match --a-cmd build/bin/qipan-xiangqi --a-option Level=8
//                 --b-cmd /usr/games/fairy-stockfish --b-fairy --b-go "go movetime 1000"
//                 --games 20 --jobs 8
//
// Options per engine (a or b): --X-cmd PROGRAM, --X-option NAME=VALUE
// (repeatable), --X-go "GO COMMAND", --X-name NAME, --X-fairy (ranks
// counted 1..10 and UCI_Variant=xiangqi). Common: --games N (the most
// games), --jobs N (games at once), --max-plies N, --log FILE (one line per
// game with its moves), --openings FILE (the opening set; by default
// openings.txt beside this source), --sprt ELO0,ELO1[,ALPHA,BETA] (stop as
// soon as a sequential test accepts either Elo difference; alpha and beta
// default to 0.05), --adjudicate-win SCORE,PLIES (a game is won once the
// last PLIES scores both engines reported, from red's view, are all at least
// SCORE for the same side), --adjudicate-draw FROM,SCORE,PLIES (drawn from
// ply FROM on once the last PLIES scores all lie within SCORE of 0). Each
// opening is played twice, colours swapped.
//
// Screening a change at equal time per move:
//   xiangqi-match --a-cmd new --a-go "go movetime 100" --b-cmd old --b-go "go movetime 100"
//                 --games 600 --jobs 3 --sprt 0,30
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MatchGame.h"
#include "OpeningSet.h"
#include "Sprt.h"

namespace {

// Cuts at spaces only and drops empty pieces, so a run of spaces counts as one. Quotes have no
// special meaning: each space ends a word, in a program path too.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ') {
            if (!cur.empty()) {
                out.push_back(cur);
            }
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) {
        out.push_back(cur);
    }
    return out;
}

// Returns 2 so that main can pass it straight on as the exit code, distinct from the 1 that main
// gives when a game ended in error.
int Usage(const std::string& why) {
    std::cerr << "xiangqi-match: " << why << "\n"
              << "usage: xiangqi-match --a-cmd PROG [--a-option N=V] [--a-go CMD] [--a-fairy] "
                 "[--a-name N]\n"
              << "                     --b-cmd PROG [--b-option N=V] [--b-go CMD] [--b-fairy] "
                 "[--b-name N]\n"
              << "                     [--games 20] [--jobs 4] [--max-plies 300] [--log FILE]\n"
              << "                     [--openings FILE] [--sprt ELO0,ELO1[,ALPHA,BETA]]\n"
              << "                     [--adjudicate-win SCORE,PLIES] "
                 "[--adjudicate-draw FROM,SCORE,PLIES]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    qipan::xiangqi::match::EngineSpec a, b;
    a.name = "A";
    b.name = "B";
    int games = 20;
    int jobs = 4;
    int maxPlies = 300;
    std::string logPath;
    qipan::xiangqi::match::AdjudicationRules adjudication;
    std::string openingsPath = QIPAN_XQ_OPENINGS;
    bool sprt = false;
    qipan::xiangqi::match::SprtBounds bounds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument by moving the loop's own index, so the loop does not see it
        // again as an option. At the end of the command line it gives "", which std::stoi rejects
        // with an exception and Split turns into an empty command.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                return "";
            }
            return argv[++i];
        };
        // Both prefixes are four characters long, so substr(4) leaves the bare key: "--a-go"
        // becomes "go". "--adjudicate-win" does not match "--a-" because its fourth character is
        // 'd', and it is compared whole further down.
        qipan::xiangqi::match::EngineSpec* spec = arg.rfind("--a-", 0) == 0   ? &a
                                                  : arg.rfind("--b-", 0) == 0 ? &b
                                                                              : nullptr;
        const std::string key = spec ? arg.substr(4) : arg;
        try {
            if (spec && key == "cmd") {
                spec->command = Split(value());
            } else if (spec && key == "option") {
                const std::string v = value();
                // Only the first '=' separates name from value, so the value may itself contain
                // one: "X=a=b" gives "X" and "a=b".
                const auto eq = v.find('=');
                if (eq == std::string::npos) {
                    return Usage("option needs NAME=VALUE");
                }
                spec->options.emplace_back(v.substr(0, eq), v.substr(eq + 1));
            } else if (spec && key == "go") {
                spec->go = value();
            } else if (spec && key == "name") {
                spec->name = value();
            } else if (spec && key == "fairy") {
                spec->ranksFromOne = true;
                // Inserted at the front so that the variant stands before the other options,
                // wherever --X-fairy appears on the command line.
                spec->options.insert(spec->options.begin(), {"UCI_Variant", "xiangqi"});
            } else if (arg == "--games") {
                games = std::stoi(value());
            } else if (arg == "--jobs") {
                jobs = std::stoi(value());
            } else if (arg == "--max-plies") {
                maxPlies = std::stoi(value());
            } else if (arg == "--log") {
                logPath = value();
            } else if (arg == "--openings") {
                openingsPath = value();
            } else if (arg == "--sprt") {
                std::string error;
                if (!qipan::xiangqi::match::ParseSprtBounds(value(), bounds, error)) {
                    return Usage("--sprt: " + error);
                }
                sprt = true;
            } else if (arg == "--adjudicate-win") {
                std::string error;
                // Both adjudication options write into the one rules object that is handed to
                // every game, so they can be given together.
                if (!qipan::xiangqi::match::ParseWinAdjudication(value(), adjudication, error)) {
                    return Usage("--adjudicate-win: " + error);
                }
            } else if (arg == "--adjudicate-draw") {
                std::string error;
                if (!qipan::xiangqi::match::ParseDrawAdjudication(value(), adjudication, error)) {
                    return Usage("--adjudicate-draw: " + error);
                }
            } else {
                return Usage("unknown argument " + arg);
            }
        } catch (const std::exception&) {
            // Catches what std::stoi throws, both for text that is no number and for one too large
            // for an int.
            return Usage("bad number for " + arg);
        }
    }
    if (a.command.empty() || b.command.empty()) {
        return Usage("both engines need --X-cmd");
    }
    // Out-of-range numbers are pulled in rather than refused: at least one game is asked for, and
    // between one and eight threads run.
    games = std::max(1, games);
    jobs = std::clamp(jobs, 1, 8);
    std::vector<qipan::xiangqi::match::Opening> openings;
    // Success means at least one opening, which the modulo by openings.size() in the worker relies
    // on.
    if (std::string error; !qipan::xiangqi::match::ReadOpenings(openingsPath, openings, error)) {
        return Usage(error);
    }

    // next hands each game number to exactly one worker without a lock. The mutex guards the
    // tally, the error count, the times, the move counts, the log and the printed lines. decided
    // is atomic because workers read it outside the mutex.
    std::atomic<int> next{0};
    std::mutex mutex;
    qipan::xiangqi::match::MatchTally tally;  // from a's side
    int errors = 0;
    std::atomic<bool> decided{false};
    double maxTime[2] = {0.0, 0.0};  // a, b
    double totalTime[2] = {0.0, 0.0};
    int moves[2] = {0, 0};
    std::ofstream log;
    if (!logPath.empty()) {
        log.open(logPath);
    }
    // Each thread runs this loop until the numbers run out or the test has decided. The game
    // itself is played without the lock so that several run at once, and only the bookkeeping
    // afterwards is serial. Results therefore appear in the order games finish, not by number.
    auto worker = [&]() {
        while (true) {
            const int g = next++;
            if (g >= games || decided) {
                return;
            }
            // Games 0 and 1 share opening 0 with colours swapped, games 2 and 3 share opening 1,
            // and so on. With 10 openings, game 20 starts again at opening 0.
            const auto& opening = openings[(g / 2) % openings.size()];
            const bool aRed = g % 2 == 0;
            const auto record = qipan::xiangqi::match::PlayGame(aRed ? a : b, aRed ? b : a, opening,
                                                                maxPlies, adjudication);
            // Held to the end of the loop body, so the pieces of one game's output line cannot mix
            // with another's.
            std::lock_guard<std::mutex> lock(mutex);
            for (int side = 0; side < 2; ++side) {
                // The record counts by colour (0 red, 1 black), the totals by engine (0 a, 1 b).
                // In game 1 engine b is red, so side 0 goes to index 1.
                const int who = (side == 0) == aRed ? 0 : 1;
                maxTime[who] = std::max(maxTime[who], record.maxSeconds[side]);
                totalTime[who] += record.totalSeconds[side];
                moves[who] += record.searches[side];
            }
            const char* result = "error";
            if (record.outcome == qipan::xiangqi::match::Outcome::Draw) {
                ++tally.draws;
                result = "1/2-1/2";
            } else if (record.outcome == qipan::xiangqi::match::Outcome::Error) {
                // The tally stays as it was, so a failed game affects neither the Elo figure nor
                // the test.
                ++errors;
            } else {
                // Points are counted for a whichever colour it had: game 1 ending 0-1 is a win for
                // a, who played black there.
                const bool redWon = record.outcome == qipan::xiangqi::match::Outcome::RedWins;
                result = redWon ? "1-0" : "0-1";
                (redWon == aRed ? tally.wins : tally.losses)++;
            }
            const auto elo = qipan::xiangqi::match::EstimateElo(tally);
            std::printf(
                "game %d: %s (red) vs %s (black): %s, %s, %zu plies; %s +%d =%d -%d, "
                "Elo %+.0f",
                g + 1, (aRed ? a : b).name.c_str(), (aRed ? b : a).name.c_str(), result,
                record.reason.c_str(), record.moves.size(), a.name.c_str(), tally.wins, tally.draws,
                tally.losses, elo.elo);
            if (sprt) {
                std::printf(", LLR %.2f", qipan::xiangqi::match::SprtLlr(tally, bounds));
                if (qipan::xiangqi::match::SprtDecide(tally, bounds) !=
                    qipan::xiangqi::match::SprtVerdict::Continue) {
                    // Only stops new games from starting. Those still running play on and enter
                    // the tally when they finish.
                    decided = true;
                }
            }
            std::printf("\n");
            std::fflush(stdout);
            if (log) {
                // SamplesOfGame in the tuner reads this shape: "game", the number, the result,
                // then moves after the first colon. A change here must be matched there, and a
                // colon inside the reason would shift where it starts reading moves.
                log << "game " << g + 1 << " " << result << " " << record.reason << ":";
                for (const auto& m : record.moves) {
                    log << " " << m;
                }
                log << "\n";
                log.flush();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back(worker);
    }
    // The workers hold references to main's locals, so all must end before those go away. After
    // the joins the totals can be read without the mutex.
    for (auto& t : threads) {
        t.join();
    }

    const auto elo = qipan::xiangqi::match::EstimateElo(tally);
    std::printf(
        "%s vs %s: +%d =%d -%d (%d games, %d errors), score %.1f%%, Elo %+.0f (95%% "
        "%+.0f..%+.0f)\n",
        a.name.c_str(), b.name.c_str(), tally.wins, tally.draws, tally.losses, tally.Games(),
        errors, 100.0 * elo.score, elo.elo, elo.low, elo.high);
    if (sprt) {
        // Judged afresh on the final tally. Games that finished after the test first decided are
        // included, so this verdict can differ from the one that stopped the match.
        const auto verdict = qipan::xiangqi::match::SprtDecide(tally, bounds);
        std::printf(
            "SPRT Elo %g against %g, alpha %g, beta %g: LLR %.2f (bounds %.2f, %.2f), "
            "%s\n",
            bounds.elo0, bounds.elo1, bounds.alpha, bounds.beta,
            qipan::xiangqi::match::SprtLlr(tally, bounds), bounds.Lower(), bounds.Upper(),
            verdict == qipan::xiangqi::match::SprtVerdict::AcceptH1   ? "H1 accepted"
            : verdict == qipan::xiangqi::match::SprtVerdict::AcceptH0 ? "H0 accepted"
                                                                      : "undecided");
    }
    // An engine with no recorded searches gets an average of 0 instead of a division by zero.
    for (int who = 0; who < 2; ++who) {
        std::printf("%s: %d moves searched, %.3f s per move on average, %.3f s at most\n",
                    (who == 0 ? a : b).name.c_str(), moves[who],
                    moves[who] ? totalTime[who] / moves[who] : 0.0, maxTime[who]);
    }
    // A single failed game makes the exit code 1, even when the match reached a verdict.
    return errors ? 1 : 0;
}
