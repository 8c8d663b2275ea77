/*
 * Reads command lines on one thread and runs searches, perft and bench on a single worker thread,
 * with both writing through Send. The stop flag, the game and the searcher are shared between them
 * without a lock of their own. What protects them is order: a command that changes the game or the
 * searcher, or starts new work, calls StopSearch first, which raises the flag, joins the worker
 * and lowers the flag again. Handle picks the command, SetOption and SetPosition change the
 * settings and the game, and Go turns the request into limits before handing the search to the
 * worker.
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
#include "xiangqi/core/BookCheck.h"
#include "xiangqi/core/Notation.h"

namespace qipan::xiangqi {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Beyond kMateBound a score holds the distance to mate in plies, which UCI wants in full moves,
// rounded up. A score of kMateScore - 3 gives (3 + 1) / 2, so "mate 2"; -kMateScore + 4 gives (4 +
// 1) / 2, so "mate -2".
std::string ScoreText(int score) {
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
    searcher_.Seed(rng_());
}

UciProtocol::~UciProtocol() {
    // A std::thread destroyed while still joinable ends the program, so the worker has to be
    // joined before the members go.
    StopSearch();
}

void UciProtocol::Send(const std::string& line) {
    // The worker and the command thread both write here; the lock keeps their lines whole, and
    // std::endl flushes so that a program reading through a pipe sees each line at once.
    std::lock_guard<std::mutex> lock(outMutex_);
    out_ << line << std::endl;
}

void UciProtocol::Run() {
    std::string line;
    while (std::getline(in_, line)) {
        if (!Handle(line)) {
            StopSearch();
            return;
        }
    }
    // The input ended: perft and bench finish their count, a search stops.
    if (workIsFinite_) {
        FinishWork();
    }
    StopSearch();
}

void UciProtocol::FinishWork() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

void UciProtocol::StopSearch() {
    // The flag must be up before the join, or "go infinite" would never return. It is lowered only
    // after the join: sooner, the worker might miss it; not at all, the next work would stop at
    // once.
    stop_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
    stop_ = false;
}

bool UciProtocol::Handle(const std::string& line) {
    std::istringstream is(line);
    std::string cmd;
    is >> cmd;
    std::string rest;
    std::getline(is, rest);
    if (cmd == "uci") {
        Send("id name Qipan Xiangqi");
        Send("id author Qipan");
        Send("option name Hash type spin default 16 min 1 max " +
             std::to_string(TranspositionTable::kMaxMegabytes));
        Send("option name Level type spin default 8 min 1 max 8");
        Send("option name OwnBook type check default true");
        Send("option name UCI_Variant type combo default xiangqi var xiangqi");
        Send("uciok");
    } else if (cmd == "isready") {
        Send("readyok");
    } else if (cmd == "ucinewgame") {
        StopSearch();
        searcher_.Clear();
        game_.Reset();
    } else if (cmd == "setoption") {
        StopSearch();
        SetOption(rest);
    } else if (cmd == "position") {
        StopSearch();
        SetPosition(rest);
    } else if (cmd == "go") {
        // Go and bench assign a new thread to worker_, and assigning over a joinable std::thread
        // ends the program, so the old one is joined first.
        StopSearch();
        Go(rest);
    } else if (cmd == "stop") {
        StopSearch();
    } else if (cmd == "bench") {
        StopSearch();
        // Only the command thread reads or writes this flag; Run looks at it when the input ends.
        workIsFinite_ = true;
        worker_ = std::thread([this] { Bench(); });
    } else if (cmd == "d") {
        Send(game_.GetPosition().Fen());
    } else if (cmd == "quit") {
        StopSearch();
        return false;
    } else if (!cmd.empty()) {
        Send("info string unknown command " + cmd);
    }
    return true;
}

// Names and values may have several words, which are joined again with single spaces. The first
// "name" is skipped as a keyword and the first "value" switches fields; later ones count as text.
void UciProtocol::SetOption(const std::string& line) {
    std::istringstream is(line);
    std::string word, name, value;
    bool inValue = false;
    while (is >> word) {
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
    // Option names match in any letter case, while the messages repeat the name as it was typed.
    const std::string key = Lower(name);
    // Refuses the value with the reason; the option keeps its setting.
    const auto refuse = [&](const std::string& why, const std::string& kept) {
        Send("info string setoption " + name + ": " + why + "; kept " + kept);
    };
    long long v = 0;
    if (key == "hash") {
        const NumberFault fault = ParseWholeNumber(value, 1, TranspositionTable::kMaxMegabytes, v);
        if (fault != NumberFault::None) {
            refuse(NumberComplaint(fault, value, 1, TranspositionTable::kMaxMegabytes),
                   std::to_string(hashMegabytes_));
            return;
        }
        hashMegabytes_ = static_cast<int>(v);
        searcher_.SetHashSize(hashMegabytes_);
    } else if (key == "level") {
        const NumberFault fault = ParseWholeNumber(value, kMinLevel, kMaxLevel, v);
        if (fault != NumberFault::None) {
            refuse(NumberComplaint(fault, value, kMinLevel, kMaxLevel), std::to_string(level_));
            return;
        }
        level_ = static_cast<int>(v);
    } else if (key == "ownbook") {
        const std::string flag = Lower(value);
        if (flag != "true" && flag != "false") {
            refuse("needs true or false, got '" + value + "'", useBook_ ? "true" : "false");
            return;
        }
        useBook_ = flag == "true";
    } else if (key == "uci_variant") {
        if (Lower(value) != "xiangqi") {
            Send("info string only xiangqi is played");
        }
    } else if (key.empty()) {
        Send("info string setoption needs a name");
    } else {
        Send("info string unknown option " + name);
    }
}

void UciProtocol::SetPosition(const std::string& args) {
    std::istringstream is(args);
    std::string word;
    is >> word;
    // Everything is built in this fresh game and assigned to game_ only at the very end, so an
    // early return leaves the old position alone. For "startpos" it is used just as constructed.
    Game next;
    // Refuses the whole command; the position stays as it was.
    const auto refuse = [&](const std::string& why) {
        Send("info string position: " + why + "; position kept");
    };
    if (word == "fen") {
        // Up to six fields: placement, side, two dashes, clock, move number.
        std::string fen, part;
        int fields = 0;
        while (is >> part && part != "moves") {
            // The seventh word that is not "moves" is refused: in "fen P w - - 0 1 h2e2" the
            // message names h2e2.
            if (++fields > 6) {
                refuse("expected 'moves' after the FEN, got '" + part + "'");
                return;
            }
            fen += (fen.empty() ? "" : " ") + part;
        }
        std::string error;
        if (!next.SetFen(fen, &error)) {
            Send("info string bad fen: " + error);
            return;
        }
        // When the words run out, part still holds the last FEN field, so word is cleared to pass
        // the check for "moves" below.
        word = part == "moves" ? part : "";
    } else if (word == "startpos") {
        // A failed read leaves "startpos" in word, which the check below would refuse, hence the
        // clearing.
        if (!(is >> word)) {
            word.clear();
        }
    } else {
        Send("info string position needs startpos or fen");
        return;
    }
    if (!word.empty() && word != "moves") {
        refuse("expected 'moves', got '" + word + "'");
        return;
    }
    if (word == "moves") {
        std::string text;
        while (is >> text) {
            const Move m = TextToMove(text);
            // One illegal move drops the whole command, including the legal moves before it.
            if (!next.Play(m)) {
                Send("info string illegal move " + text);
                return;
            }
        }
    }
    game_ = next;
}

void UciProtocol::Go(const std::string& args) {
    const GoRequest request = ParseGo(args);
    for (const std::string& complaint : request.complaints) {
        Send("info string " + complaint);
    }
    if (request.perftDepth != 0) {
        if (request.perftDepth < 0) {
            Send("info string perft depth must be 1..8");
            return;
        }
        // Copied into the thread by value, because request is gone once Go returns.
        const int depth = request.perftDepth;
        workIsFinite_ = true;
        worker_ = std::thread([this, depth] { Perft(depth); });
        return;
    }
    SearchLimits limits;
    const LevelSettings level = LevelSettingsFor(level_);
    // Set by any limit given in the command; the level's own limits, noise included, apply only
    // while it stays false.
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
        limits.wholeTime = true;
        explicitLimit = true;
    }
    // Sets no limit itself, but keeps the level's limits from being filled in below.
    if (request.infinite) {
        explicitLimit = fixedWork = true;
    }
    const bool red = game_.GetPosition().SideToMove() == Red;
    if (request.clockGiven && !request.infinite && request.movetimeMs == 0) {
        // Red plays the side UCI calls white, so it takes wtime and winc.
        const long long clock = red ? request.wtime : request.btime;
        const long long inc = red ? request.winc : request.binc;
        const long long slices = request.movestogo > 0 ? request.movestogo + 1LL : 30;
        // The share of the clock plus three quarters of the increment: 60000 ms left with 1000 ms
        // added gives 60000 / 30 + 750 = 2750 ms, or 60000 / 10 + 750 = 6750 ms with 9 moves to
        // go. The sum can exceed an int, so it is clamped before the cast; an empty clock still
        // gets 10 ms.
        limits.timeMs = static_cast<int>(std::clamp<long long>(clock / slices + inc * 3 / 4, 10,
                                                               std::numeric_limits<int>::max()));
        explicitLimit = true;
    }
    if (!explicitLimit) {
        limits.depth = level.depth;
        limits.nodes = level.nodes;
        limits.timeMs = level.timeMs;
        limits.cpuTime = true;
        limits.noise = level.noise;
    }
    // The search gets a pointer to the shared flag, which is how StopSearch reaches it.
    limits.stop = &stop_;
    limits.excludedRootMoves = game_.ForbiddenRepetitions();

    Move bookMove = kNoMove;
    if (useBook_ && level.book && !fixedWork) {
        const Move m = book_.Probe(game_.GetPosition(), rng_);
        // The book's answer is checked against the current game before it is accepted.
        if (m != kNoMove && game_.IsLegal(m)) {
            bookMove = m;
        }
    }
    const Position root = game_.GetPosition();
    workIsFinite_ = false;
    // Root, limits and book move are captured as copies, since Go returns while the worker is
    // still running.
    worker_ = std::thread([this, root, limits, bookMove]() {
        // A book move is played when a short search does not find it losing.
        if (bookMove != kNoMove &&
            BookMoveHolds(searcher_, root, bookMove, limits.excludedRootMoves)) {
            Send("info string book move");
            Send("bestmove " + MoveToText(bookMove));
            return;
        }
        const auto report = [this](const SearchInfo& info) {
            std::string pv;
            for (Move m : info.pv) {
                pv += " " + MoveToText(m);
            }
            // Guards against dividing by zero in the first millisecond; 50000 nodes in 250 ms give
            // 200000.
            const std::uint64_t nps =
                info.timeMs > 0 ? info.nodes * 1000 / static_cast<std::uint64_t>(info.timeMs) : 0;
            Send("info depth " + std::to_string(info.depth) + " score " + ScoreText(info.score) +
                 " nodes " + std::to_string(info.nodes) + " nps " + std::to_string(nps) + " time " +
                 std::to_string(info.timeMs) + " pv" + pv);
        };
        const SearchResult r = searcher_.Search(root, limits, report);
        // A stopped search also ends here, and StopSearch waits for it, so its bestmove is out
        // before the next command is carried out.
        Send(r.best == kNoMove ? std::string("bestmove (none)") : "bestmove " + MoveToText(r.best));
    });
}

// Once stopped, the count returned is partial and the caller has to check the flag before using
// it. The flag is tested before MakeMove, so pos is always handed back unchanged.
std::uint64_t UciProtocol::PerftStoppable(Position& pos, int depth) {
    // Small subtrees are counted in one go; above them the stop flag is
    // looked at before every move, so "stop" is obeyed within milliseconds.
    if (depth <= 3) {
        return pos.Perft(depth);
    }
    MoveList legal;
    pos.GenerateLegal(legal);
    std::uint64_t total = 0;
    for (Move m : legal) {
        if (stop_) {
            return total;
        }
        pos.MakeMove(m);
        total += PerftStoppable(pos, depth - 1);
        pos.UnmakeMove();
    }
    return total;
}

void UciProtocol::Perft(int depth) {
    const auto start = std::chrono::steady_clock::now();
    // Moves are made and taken back on a copy, so "d" can read the game meanwhile.
    Position pos = game_.GetPosition();
    MoveList legal;
    pos.GenerateLegal(legal);
    std::uint64_t total = 0;
    for (Move m : legal) {
        pos.MakeMove(m);
        // At depth 1 each root move is itself a leaf and counts as one.
        const std::uint64_t n = depth > 1 ? PerftStoppable(pos, depth - 1) : 1;
        pos.UnmakeMove();
        // Tested after the subtree, because n may be cut short; a partial count is never printed.
        if (stop_) {
            Send("info string perft stopped");
            return;
        }
        total += n;
        Send(MoveToText(m) + ": " + std::to_string(n));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Send("");
    Send("Nodes searched: " + std::to_string(total));
    Send("info string perft time " + std::to_string(static_cast<int>(seconds * 1000)) + " ms, " +
         std::to_string(static_cast<long long>(seconds > 0 ? total / seconds : 0)) + " nodes/s");
}

void UciProtocol::Bench() {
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
        if (!pos.SetFen(fen)) {
            continue;
        }
        // Clearing before each position keeps the node count independent of what earlier searches
        // left behind.
        searcher_.Clear();
        SearchLimits limits;
        limits.depth = 10;
        limits.stop = &stop_;
        const SearchResult r = searcher_.Search(pos, limits);
        // An interrupted run gives no totals, since its node count could not be compared with a
        // full one.
        if (stop_) {
            Send("info string bench stopped");
            return;
        }
        nodes += r.nodes;
        Send("info string bench " + std::string(fen) + " best " + MoveToText(r.best) + " nodes " +
             std::to_string(r.nodes));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Send("Nodes searched: " + std::to_string(nodes));
    Send("Nodes/second: " +
         std::to_string(static_cast<long long>(seconds > 0 ? nodes / seconds : 0)));
    Send("Time: " + std::to_string(static_cast<int>(seconds * 1000)) + " ms");
}

}  // namespace qipan::xiangqi
