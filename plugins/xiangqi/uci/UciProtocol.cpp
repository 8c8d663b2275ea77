/*
 * Turns UCI text lines into engine work: run feeds each line to handle, which answers simple
 * queries itself and gives searches, perft and bench to a single worker thread. The worker shares
 * searcher_, stop_ and the output with the command thread, so a command that changes the game, the
 * options or the searcher calls stopSearch first, and send locks a mutex for each line. setOption
 * and setPosition leave the state that a later go reads, and go copies the position and limits
 * before its search thread starts.
 */
#include "uci/UciProtocol.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

#include "uci/GoRequest.h"
#include "uci/UciNumber.h"
#include "xiangqi/core/Notation.h"

namespace xq {
namespace {

std::string lower(std::string s) {
    for (char& c : s) {
        // The cast matters: tolower is undefined for a negative char, which a byte above 127 can
        // be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

std::string scoreText(int score) {
    if (score > kMateBound) {
        // Mate scores count plies down from kMateScore, while UCI wants full moves, hence the
        // rounded-up half. A mate 3 plies away scores kMateScore - 3 and gives (3 + 1) / 2 = "mate
        // 2"; being mated in 2 plies gives (2 + 1) / 2 = "mate -1".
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
    // The searcher gets a seed of its own, drawn from rng_; rng_ itself goes on to serve the book
    // probe in go.
    searcher_.seed(rng_());
}

UciProtocol::~UciProtocol() {
    // The worker uses this object's members, and destroying a std::thread that is still joinable
    // ends the program, so it is joined here.
    stopSearch();
}

void UciProtocol::send(const std::string& line) {
    // Both threads write lines; the lock keeps them from mixing, and endl flushes so that a
    // program reading through a pipe sees each one at once.
    std::lock_guard<std::mutex> lock(outMutex_);
    out_ << line << std::endl;
}

void UciProtocol::run() {
    std::string line;
    while (std::getline(in_, line)) {
        if (!handle(line)) {
            stopSearch();
            return;
        }
    }
    // The input ended: perft and bench finish their count, a search stops.
    if (workIsFinite_) {
        finishWork();
    }
    stopSearch();
}

void UciProtocol::finishWork() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

void UciProtocol::stopSearch() {
    // The flag may be lowered only after the join, or a worker that had not looked at it yet would
    // run on. A thread that has finished by itself is still joinable, and assigning a new one over
    // it would end the program, so each start of work comes after this call.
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
        // The defaults listed here repeat the initial values of hashMegabytes_, level_ and
        // useBook_; a change to one needs the same change to the other.
        send("option name Hash type spin default 16 min 1 max " +
             std::to_string(TranspositionTable::kMaxMegabytes));
        send("option name Level type spin default 8 min 1 max 8");
        send("option name OwnBook type check default true");
        send("option name UCI_Variant type combo default xiangqi var xiangqi");
        send("uciok");
    } else if (cmd == "isready") {
        send("readyok");
    } else if (cmd == "ucinewgame") {
        // The worker may be using searcher_, so it has to end before the clear. The options are
        // not touched by a new game.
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
        // Set before the thread starts and read by run at the end of input, on the same command
        // thread, so it needs no lock.
        workIsFinite_ = true;
        worker_ = std::thread([this] { bench(); });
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
        // Only a "name" before the first word of the name is taken as the keyword. Names and
        // values may have several words, which are joined again with single spaces.
        if (word == "name" && !inValue && name.empty()) {
            continue;
        }
        if (word == "value" && !inValue) {
            inValue = true;
            continue;
        }
        std::string& field = inValue ? value : name;
        field += field.empty() ? word : " " + word;
    }
    // Option names match in any letter case; replies repeat the name as it was typed.
    const std::string key = lower(name);
    // Refuses the value with the reason; the option keeps its setting.
    const auto refuse = [&](const std::string& why, const std::string& kept) {
        send("info string setoption " + name + ": " + why + "; kept " + kept);
    };
    long long v = 0;
    if (key == "hash") {
        // Called without saturation, so a size above the maximum is refused rather than lowered to
        // it.
        const NumberFault fault = parseWholeNumber(value, 1, TranspositionTable::kMaxMegabytes, v);
        if (fault != NumberFault::None) {
            refuse(numberComplaint(fault, value, 1, TranspositionTable::kMaxMegabytes),
                   std::to_string(hashMegabytes_));
            return;
        }
        hashMegabytes_ = static_cast<int>(v);
        searcher_.setHashSize(hashMegabytes_);
    } else if (key == "level") {
        const NumberFault fault = parseWholeNumber(value, kMinLevel, kMaxLevel, v);
        if (fault != NumberFault::None) {
            refuse(numberComplaint(fault, value, kMinLevel, kMaxLevel), std::to_string(level_));
            return;
        }
        level_ = static_cast<int>(v);
    } else if (key == "ownbook") {
        const std::string flag = lower(value);
        if (flag != "true" && flag != "false") {
            refuse("needs true or false, got '" + value + "'", useBook_ ? "true" : "false");
            return;
        }
        useBook_ = flag == "true";
    } else if (key == "uci_variant") {
        if (lower(value) != "xiangqi") {
            send("info string only xiangqi is played");
        }
    } else if (key.empty()) {
        send("info string setoption needs a name");
    } else {
        send("info string unknown option " + name);
    }
}

void UciProtocol::setPosition(const std::string& args) {
    std::istringstream is(args);
    std::string word;
    is >> word;
    // The whole command is played out on this separate game and copied to game_ at the very end,
    // so each early return leaves the old position in place.
    Game next;
    // Refuses the whole command; the position stays as it was.
    const auto refuse = [&](const std::string& why) {
        send("info string position: " + why + "; position kept");
    };
    if (word == "fen") {
        // Up to six fields: placement, side, two dashes, clock, move number.
        std::string fen, part;
        int fields = 0;
        while (is >> part && part != "moves") {
            if (++fields > 6) {
                refuse("expected 'moves' after the FEN, got '" + part + "'");
                return;
            }
            fen += (fen.empty() ? "" : " ") + part;
        }
        std::string error;
        if (!next.setFen(fen, &error)) {
            send("info string bad fen: " + error);
            return;
        }
        // The loop ends either at "moves" or at the end of the line, where `part` still holds the
        // last field read; that field must not pass for the next keyword.
        word = part == "moves" ? part : "";
    } else if (word == "startpos") {
        // A read that fails at the end of the line leaves "startpos" in `word`, and the check
        // below would refuse a plain "position startpos".
        if (!(is >> word)) {
            word.clear();
        }
    } else {
        send("info string position needs startpos or fen");
        return;
    }
    if (!word.empty() && word != "moves") {
        refuse("expected 'moves', got '" + word + "'");
        return;
    }
    if (word == "moves") {
        std::string text;
        while (is >> text) {
            const Move m = textToMove(text);
            // One refused move drops the whole command, including the moves before it that were
            // accepted.
            if (!next.play(m)) {
                send("info string illegal move " + text);
                return;
            }
        }
    }
    game_ = next;
}

void UciProtocol::go(const std::string& args) {
    const GoRequest request = parseGo(args);
    for (const std::string& complaint : request.complaints) {
        send("info string " + complaint);
    }
    if (request.perftDepth != 0) {
        if (request.perftDepth < 0) {
            send("info string perft depth must be 1..8");
            return;
        }
        const int depth = request.perftDepth;
        workIsFinite_ = true;
        worker_ = std::thread([this, depth] { perft(depth); });
        return;
    }
    SearchLimits limits;
    const LevelSettings level = levelSettings(level_);
    bool explicitLimit = false;
    // Depth, nodes or infinite: measured searches skip the book.
    bool fixedWork = false;
    if (request.depth > 0) {
        limits.depth = request.depth;
        explicitLimit = fixedWork = true;
    }
    if (request.nodes > 0) {
        limits.nodes = request.nodes;
        explicitLimit = fixedWork = true;
    }
    if (request.movetimeMs > 0) {
        limits.timeMs = request.movetimeMs;
        explicitLimit = true;
    }
    // No limit is filled in here; marking it explicit keeps the level's limits out, so the stop
    // flag can end the search.
    if (request.infinite) {
        explicitLimit = fixedWork = true;
    }
    const bool red = game_.position().sideToMove() == Red;
    if (request.clockGiven && !request.infinite && request.movetimeMs == 0) {
        const long long clock = red ? request.wtime : request.btime;
        const long long inc = red ? request.winc : request.binc;
        const long long slices = request.movestogo > 0 ? request.movestogo + 1LL : 30;
        // Without movestogo the clock is cut into 30 slices: 60000 ms with an increment of 1000
        // gives 2000 + 750 = 2750 ms. With movestogo 1 there are two slices, so half the clock
        // stays in reserve. The sum is done in long long, since saturated inputs would overflow an
        // int, and an empty clock still gets 10 ms.
        limits.timeMs = static_cast<int>(std::clamp<long long>(clock / slices + inc * 3 / 4, 10,
                                                               std::numeric_limits<int>::max()));
        explicitLimit = true;
    }
    // The level's limits and its noise apply only when the command named no limit of its own.
    if (!explicitLimit) {
        limits.depth = level.depth;
        limits.nodes = level.nodes;
        limits.timeMs = level.timeMs;
        limits.cpuTime = true;
        limits.noise = level.noise;
    }
    limits.stop = &stop_;
    limits.excludedRootMoves = game_.forbiddenRepetitions();

    if (useBook_ && level.book && !fixedWork) {
        // A book move is answered on the command thread and no worker starts. It must also be
        // legal in the current game, otherwise the search runs as usual.
        const Move m = book_.probe(game_.position(), rng_);
        if (m != kNoMove && game_.isLegal(m)) {
            send("info string book move");
            send("bestmove " + moveToText(m));
            return;
        }
    }
    // The lambda takes the position and limits by value because go returns while the search is
    // still running.
    const Position root = game_.position();
    workIsFinite_ = false;
    worker_ = std::thread([this, root, limits]() {
        const auto report = [this](const SearchInfo& info) {
            std::string pv;
            for (Move m : info.pv) {
                pv += " " + moveToText(m);
            }
            // Early reports can come at 0 ms, which would divide by zero; 5000 nodes in 20 ms give
            // 250000.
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

std::uint64_t UciProtocol::perftStoppable(Position& pos, int depth) {
    // Small subtrees are counted in one go; above them the stop flag is
    // looked at before every move, so "stop" is obeyed within milliseconds.
    if (depth <= 3) {
        return pos.perft(depth);
    }
    MoveList legal;
    pos.generateLegal(legal);
    std::uint64_t total = 0;
    for (Move m : legal) {
        // A stopped count is only partial. The caller must check stop_ and discard it, as perft
        // does; each move made has been taken back by then.
        if (stop_) {
            return total;
        }
        pos.makeMove(m);
        total += perftStoppable(pos, depth - 1);
        pos.unmakeMove();
    }
    return total;
}

void UciProtocol::perft(int depth) {
    const auto start = std::chrono::steady_clock::now();
    Position pos = game_.position();
    MoveList legal;
    pos.generateLegal(legal);
    std::uint64_t total = 0;
    for (Move m : legal) {
        pos.makeMove(m);
        // At depth 1 each root move is itself a leaf and counts as 1.
        const std::uint64_t n = depth > 1 ? perftStoppable(pos, depth - 1) : 1;
        pos.unmakeMove();
        if (stop_) {
            send("info string perft stopped");
            return;
        }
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
        // Results kept from an earlier search would change the node count, so each position starts
        // from a cleared searcher.
        searcher_.clear();
        SearchLimits limits;
        limits.depth = 10;
        limits.stop = &stop_;
        const SearchResult r = searcher_.search(pos, limits);
        // A stopped search has an incomplete node count, so no totals are printed.
        if (stop_) {
            send("info string bench stopped");
            return;
        }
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
