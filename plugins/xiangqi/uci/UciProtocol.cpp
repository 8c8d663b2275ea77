#include "uci/UciProtocol.h"

#include <chrono>
#include <iostream>
#include <sstream>
#include <vector>

#include "xiangqi/core/Notation.h"

namespace xq {
namespace {

std::string lower(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

std::string scoreText(int score) {
    if (score > kMateBound) {
        return "mate " + std::to_string((kMateScore - score + 1) / 2);
    }
    if (score < -kMateBound) {
        return "mate -" + std::to_string((kMateScore + score + 1) / 2);
    }
    return "cp " + std::to_string(score);
}

}  // namespace

UciProtocol::UciProtocol(std::istream& in, std::ostream& out)
    : in_(in), out_(out), rng_(std::random_device{}()) {
    searcher_.seed(rng_());
}

UciProtocol::~UciProtocol() {
    stopSearch();
}

void UciProtocol::send(const std::string& line) {
    std::lock_guard<std::mutex> lock(outMutex_);
    out_ << line << std::endl;
}

void UciProtocol::run() {
    std::string line;
    while (std::getline(in_, line)) {
        if (!handle(line)) {
            break;
        }
    }
    stopSearch();
}

void UciProtocol::stopSearch() {
    stop_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
    stop_ = false;
}

bool UciProtocol::handle(const std::string& line) {
    std::istringstream is(line);
    std::string cmd;
    is >> cmd;
    std::string rest;
    std::getline(is, rest);
    if (cmd == "uci") {
        send("id name Qipan Xiangqi");
        send("id author Qipan");
        send("option name Hash type spin default 16 min 1 max " +
             std::to_string(TranspositionTable::kMaxMegabytes));
        send("option name Level type spin default 8 min 1 max 8");
        send("option name OwnBook type check default true");
        send("option name UCI_Variant type combo default xiangqi var xiangqi");
        send("uciok");
    } else if (cmd == "isready") {
        send("readyok");
    } else if (cmd == "ucinewgame") {
        stopSearch();
        searcher_.clear();
        game_.reset();
    } else if (cmd == "setoption") {
        stopSearch();
        setOption(rest);
    } else if (cmd == "position") {
        stopSearch();
        setPosition(rest);
    } else if (cmd == "go") {
        stopSearch();
        go(rest);
    } else if (cmd == "stop") {
        stopSearch();
    } else if (cmd == "bench") {
        stopSearch();
        bench();
    } else if (cmd == "d") {
        send(game_.position().fen());
    } else if (cmd == "quit") {
        stopSearch();
        return false;
    } else if (!cmd.empty()) {
        send("info string unknown command " + cmd);
    }
    return true;
}

void UciProtocol::setOption(const std::string& line) {
    std::istringstream is(line);
    std::string word, name, value;
    bool inValue = false;
    while (is >> word) {
        if (word == "name") {
            continue;
        }
        if (word == "value") {
            inValue = true;
            continue;
        }
        (inValue ? value : name) += (inValue ? value : name).empty() ? word : " " + word;
    }
    name = lower(name);
    try {
        if (name == "hash") {
            searcher_.setHashSize(std::stoi(value));
        } else if (name == "level") {
            const int level = std::stoi(value);
            if (level >= kMinLevel && level <= kMaxLevel) {
                level_ = level;
            }
        } else if (name == "ownbook") {
            useBook_ = lower(value) == "true";
        } else if (name == "uci_variant") {
            if (lower(value) != "xiangqi") {
                send("info string only xiangqi is played");
            }
        } else {
            send("info string unknown option " + name);
        }
    } catch (const std::exception&) {
        send("info string bad value for option " + name);
    }
}

void UciProtocol::setPosition(const std::string& args) {
    std::istringstream is(args);
    std::string word;
    is >> word;
    Game next;
    if (word == "fen") {
        std::string fen, part;
        while (is >> part && part != "moves") {
            fen += (fen.empty() ? "" : " ") + part;
        }
        std::string error;
        if (!next.setFen(fen, &error)) {
            send("info string bad fen: " + error);
            return;
        }
        word = part;
    } else if (word == "startpos") {
        is >> word;
    } else {
        send("info string position needs startpos or fen");
        return;
    }
    if (word == "moves") {
        std::string text;
        while (is >> text) {
            const Move m = textToMove(text);
            if (!next.play(m)) {
                send("info string illegal move " + text);
                return;
            }
        }
    }
    game_ = next;
}

void UciProtocol::go(const std::string& args) {
    std::istringstream is(args);
    std::string word;
    SearchLimits limits;
    const LevelSettings level = levelSettings(level_);
    bool explicitLimit = false;
    bool fixedWork = false;  // depth, nodes or infinite: measured searches skip the book
    bool infinite = false;
    int wtime = 0, btime = 0, winc = 0, binc = 0, movestogo = 0;
    while (is >> word) {
        long long v = 0;
        auto number = [&]() {
            std::string t;
            is >> t;
            try {
                v = std::stoll(t);
            } catch (const std::exception&) {
                v = 0;
            }
            return v;
        };
        if (word == "perft") {
            perft(static_cast<int>(number()));
            return;
        } else if (word == "depth") {
            limits.depth = static_cast<int>(number());
            explicitLimit = fixedWork = true;
        } else if (word == "nodes") {
            limits.nodes = static_cast<std::uint64_t>(number());
            explicitLimit = fixedWork = true;
        } else if (word == "movetime") {
            limits.timeMs = static_cast<int>(number());
            explicitLimit = true;
        } else if (word == "infinite") {
            infinite = true;
            explicitLimit = fixedWork = true;
        } else if (word == "wtime") {
            wtime = static_cast<int>(number());
        } else if (word == "btime") {
            btime = static_cast<int>(number());
        } else if (word == "winc") {
            winc = static_cast<int>(number());
        } else if (word == "binc") {
            binc = static_cast<int>(number());
        } else if (word == "movestogo") {
            movestogo = static_cast<int>(number());
        }
    }
    const bool red = game_.position().sideToMove() == Red;
    const int clock = red ? wtime : btime;
    if (clock > 0) {
        const int inc = red ? winc : binc;
        const int slices = movestogo > 0 ? movestogo + 1 : 30;
        limits.timeMs = std::max(10, clock / slices + inc * 3 / 4);
        explicitLimit = true;
    }
    if (!explicitLimit) {
        limits.depth = level.depth;
        limits.nodes = level.nodes;
        limits.timeMs = level.timeMs;
        limits.cpuTime = true;
        limits.noise = level.noise;
    }
    (void)infinite;
    limits.stop = &stop_;
    limits.excludedRootMoves = game_.forbiddenRepetitions();

    if (useBook_ && level.book && !fixedWork) {
        const Move m = book_.probe(game_.position(), rng_);
        if (m != kNoMove && game_.isLegal(m)) {
            send("info string book move");
            send("bestmove " + moveToText(m));
            return;
        }
    }
    const Position root = game_.position();
    worker_ = std::thread([this, root, limits]() {
        const auto report = [this](const SearchInfo& info) {
            std::string pv;
            for (Move m : info.pv) {
                pv += " " + moveToText(m);
            }
            const std::uint64_t nps =
                info.timeMs > 0 ? info.nodes * 1000 / static_cast<std::uint64_t>(info.timeMs) : 0;
            send("info depth " + std::to_string(info.depth) + " score " + scoreText(info.score) +
                 " nodes " + std::to_string(info.nodes) + " nps " + std::to_string(nps) + " time " +
                 std::to_string(info.timeMs) + " pv" + pv);
        };
        const SearchResult r = searcher_.search(root, limits, report);
        send(r.best == kNoMove ? std::string("bestmove (none)") : "bestmove " + moveToText(r.best));
    });
}

void UciProtocol::perft(int depth) {
    if (depth < 1 || depth > 8) {
        send("info string perft depth must be 1..8");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    Position pos = game_.position();
    MoveList legal;
    pos.generateLegal(legal);
    std::uint64_t total = 0;
    for (Move m : legal) {
        pos.makeMove(m);
        const std::uint64_t n = depth > 1 ? pos.perft(depth - 1) : 1;
        pos.unmakeMove();
        total += n;
        send(moveToText(m) + ": " + std::to_string(n));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    send("");
    send("Nodes searched: " + std::to_string(total));
    send("info string perft time " + std::to_string(static_cast<int>(seconds * 1000)) + " ms, " +
         std::to_string(static_cast<long long>(seconds > 0 ? total / seconds : 0)) + " nodes/s");
}

void UciProtocol::bench() {
    // Fixed-depth searches of a few positions; the node count is a
    // fingerprint of the search, the speed a figure of the machine.
    const char* fens[] = {
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1",
        "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/9/P1P1P1P1P/1CN3NC1/9/R1BAKAB1R w - - 0 1",
        "2bakab2/9/2n1c1n2/p1p1p3p/6p2/2P6/P3P1P1P/2N1C1N2/9/2BAKAB2 w - - 0 1",
        "4kab2/4a4/4b4/p3p3p/9/2P6/P3c3P/4B4/4A4/2BAK4 w - - 0 1",
        "3ak4/4a4/4b4/9/9/9/9/4B4/4A4/3AK1R2 w - - 0 1",
    };
    std::uint64_t nodes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const char* fen : fens) {
        Position pos;
        if (!pos.setFen(fen)) {
            continue;
        }
        searcher_.clear();
        SearchLimits limits;
        limits.depth = 10;
        const SearchResult r = searcher_.search(pos, limits);
        nodes += r.nodes;
        send("info string bench " + std::string(fen) + " best " + moveToText(r.best) + " nodes " +
             std::to_string(r.nodes));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    send("Nodes searched: " + std::to_string(nodes));
    send("Nodes/second: " +
         std::to_string(static_cast<long long>(seconds > 0 ? nodes / seconds : 0)));
    send("Time: " + std::to_string(static_cast<int>(seconds * 1000)) + " ms");
}

}  // namespace xq
