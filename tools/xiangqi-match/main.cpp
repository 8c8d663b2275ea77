// xiangqi-match: plays a match of two UCI xiangqi engines from a set of
// varied openings with alternating colours, several games at once.
//
//   xiangqi-match --a-cmd build/bin/qipan-xiangqi --a-option Level=8
//                 --b-cmd /usr/games/fairy-stockfish --b-fairy --b-go "go movetime 1000"
//                 --games 20 --jobs 8
//
// Options per engine (a or b): --X-cmd PROGRAM, --X-option NAME=VALUE
// (repeatable), --X-go "GO COMMAND", --X-name NAME, --X-fairy (ranks
// counted 1..10 and UCI_Variant=xiangqi). Common: --games N, --jobs N,
// --max-plies N, --log FILE (one line per game with its moves).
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

namespace {

const std::vector<std::vector<std::string>> kOpenings = {
    {"h2e2", "h9g7"}, {"c3c4", "g6g5"}, {"b0c2", "b9c7"}, {"g0e2", "h7e7"}, {"h2e2", "b7e7"},
    {"h0g2", "c6c5"}, {"c0e2", "h9g7"}, {"g3g4", "b9c7"}, {"b2d2", "h9g7"}, {"h2f2", "b9c7"},
    {"i0i1", "h9g7"}, {"h2e2", "c9e7"}, {"b2e2", "h7e7"}, {"c3c4", "b7c7"}, {"h0g2", "h7e7"},
};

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

int Usage(const std::string& why) {
    std::cerr << "xiangqi-match: " << why << "\n"
              << "usage: xiangqi-match --a-cmd PROG [--a-option N=V] [--a-go CMD] [--a-fairy] "
                 "[--a-name N]\n"
              << "                     --b-cmd PROG [--b-option N=V] [--b-go CMD] [--b-fairy] "
                 "[--b-name N]\n"
              << "                     [--games 20] [--jobs 4] [--max-plies 300] [--log FILE]\n";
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
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                return "";
            }
            return argv[++i];
        };
        qipan::xiangqi::match::EngineSpec* spec = arg.rfind("--a-", 0) == 0   ? &a
                                                  : arg.rfind("--b-", 0) == 0 ? &b
                                                                              : nullptr;
        const std::string key = spec ? arg.substr(4) : arg;
        try {
            if (spec && key == "cmd") {
                spec->command = Split(value());
            } else if (spec && key == "option") {
                const std::string v = value();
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
                spec->options.insert(spec->options.begin(), {"UCI_Variant", "xiangqi"});
            } else if (arg == "--games") {
                games = std::stoi(value());
            } else if (arg == "--jobs") {
                jobs = std::stoi(value());
            } else if (arg == "--max-plies") {
                maxPlies = std::stoi(value());
            } else if (arg == "--log") {
                logPath = value();
            } else {
                return Usage("unknown argument " + arg);
            }
        } catch (const std::exception&) {
            return Usage("bad number for " + arg);
        }
    }
    if (a.command.empty() || b.command.empty()) {
        return Usage("both engines need --X-cmd");
    }
    games = std::max(1, games);
    jobs = std::clamp(jobs, 1, 8);

    std::atomic<int> next{0};
    std::mutex mutex;
    int aWins = 0, draws = 0, bWins = 0, errors = 0;
    double maxTime[2] = {0.0, 0.0};  // a, b
    double totalTime[2] = {0.0, 0.0};
    int moves[2] = {0, 0};
    std::ofstream log;
    if (!logPath.empty()) {
        log.open(logPath);
    }
    auto worker = [&]() {
        while (true) {
            const int g = next++;
            if (g >= games) {
                return;
            }
            const auto& opening = kOpenings[(g / 2) % kOpenings.size()];
            const bool aRed = g % 2 == 0;
            const auto record =
                qipan::xiangqi::match::PlayGame(aRed ? a : b, aRed ? b : a, opening, maxPlies);
            std::lock_guard<std::mutex> lock(mutex);
            for (int side = 0; side < 2; ++side) {
                const int who = (side == 0) == aRed ? 0 : 1;
                maxTime[who] = std::max(maxTime[who], record.maxSeconds[side]);
                totalTime[who] += record.totalSeconds[side];
                moves[who] += record.searches[side];
            }
            const char* result = "error";
            if (record.outcome == qipan::xiangqi::match::Outcome::Draw) {
                ++draws;
                result = "1/2-1/2";
            } else if (record.outcome == qipan::xiangqi::match::Outcome::Error) {
                ++errors;
            } else {
                const bool redWon = record.outcome == qipan::xiangqi::match::Outcome::RedWins;
                result = redWon ? "1-0" : "0-1";
                (redWon == aRed ? aWins : bWins)++;
            }
            std::printf("game %d: %s (red) vs %s (black): %s, %s, %zu plies\n", g + 1,
                        (aRed ? a : b).name.c_str(), (aRed ? b : a).name.c_str(), result,
                        record.reason.c_str(), record.moves.size());
            std::fflush(stdout);
            if (log) {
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
    for (auto& t : threads) {
        t.join();
    }

    const int played = aWins + draws + bWins;
    const double score = played ? (aWins + 0.5 * draws) / played : 0.0;
    std::printf("%s vs %s: +%d =%d -%d (%d games, %d errors), score %.1f%%", a.name.c_str(),
                b.name.c_str(), aWins, draws, bWins, played, errors, 100.0 * score);
    if (score > 0.0 && score < 1.0) {
        std::printf(", Elo %+.0f", -400.0 * std::log10(1.0 / score - 1.0));
    }
    std::printf("\n");
    for (int who = 0; who < 2; ++who) {
        std::printf("%s: %d moves searched, %.3f s per move on average, %.3f s at most\n",
                    (who == 0 ? a : b).name.c_str(), moves[who],
                    moves[who] ? totalTime[who] / moves[who] : 0.0, maxTime[who]);
    }
    return errors ? 1 : 0;
}
