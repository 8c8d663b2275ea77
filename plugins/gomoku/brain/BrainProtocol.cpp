/*
 * Connects a game manager to the Gomoku engine over two text streams, one command a line. Run
 * hands each line to Handle, which picks the action by the first word and answers on the output,
 * until END or the end of the input. START or RECTSTART must succeed before the commands that play
 * on or change the game's board are accepted. BEGIN, TURN and BOARD end in one shared step that
 * searches and plays the engine's move, within a time budget worked out from the limits that INFO
 * lines left behind.
 */
#include "gomoku/brain/BrainProtocol.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <vector>

namespace qipan::gomoku {
namespace {

// A carriage return at the end of a line counts as a space and goes too. The casts are needed
// because isspace is undefined for negative char values.
std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Takes one optional sign and then digits only. `value` is written only on success, so a caller's
// default survives a refusal.
bool ParseInt(const std::string& text, int64_t& value) {
    const std::string t = Trim(text);
    if (t.empty()) {
        return false;
    }
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) {
        return false;
    }
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) {
            return false;
        }
        v = v * 10 + (t[i] - '0');
        // Checked after each digit, so v cannot overflow 64 bits however long the text is:
        // 1099511627776 (2^40) passes, 1099511627777 is refused.
        if (v > (int64_t{1} << 40)) {
            return false;
        }
    }
    value = t[0] == '-' ? -v : v;
    return true;
}

// The stones in play order and the side to move: what a refused command
// must leave as it found it.
struct BoardSnapshot {
    std::vector<std::pair<int, Color>> moves;
    Color side = kBlack;
};

BoardSnapshot Save(const Board& board) {
    BoardSnapshot snapshot;
    for (int i = 0; i < board.MoveCount(); ++i) {
        snapshot.moves.emplace_back(board.MoveAt(i), board.ColorAt(i));
    }
    snapshot.side = board.SideToMove();
    return snapshot;
}

// Each stone goes back with its saved colour, and the turn is set from the snapshot, because after
// BOARD or TAKEBACK the colours need not alternate.
void Restore(Board& board, const BoardSnapshot& snapshot) {
    board.Reset();
    for (const auto& [cell, color] : snapshot.moves) {
        board.Place(cell, color);
    }
    board.SetSideToMove(snapshot.side);
}

}  // namespace

BrainProtocol::BrainProtocol(std::istream& in, std::ostream& out)
    : in_(in), out_(out), engine_(std::make_unique<Engine>()) {
    engine_->SetLevel(Engine::kMaxLevel);
}

void BrainProtocol::Reply(const std::string& text) {
    // Flushed at once, since the manager waits for the answer and would not see a line still held
    // in the buffer.
    out_ << text << '\n' << std::flush;
}
void BrainProtocol::Error(const std::string& text) {
    Reply("ERROR " + text);
}

void BrainProtocol::Run() {
    std::string line;
    while (std::getline(in_, line)) {
        if (!Handle(line)) {
            break;
        }
    }
}

// x and y are set only when the result is true.
bool BrainProtocol::ParsePoint(const std::string& text, int& x, int& y) const {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return false;
    }
    int64_t px = 0;
    int64_t py = 0;
    if (!ParseInt(text.substr(0, comma), px) || !ParseInt(text.substr(comma + 1), py)) {
        return false;
    }
    // Clamped before narrowing to int: 4294967303 (2^32 + 7) could otherwise turn into 7 and pass
    // as a point. Clamped, it becomes kBoardSize, which is off the board.
    if (!OnBoard(static_cast<int>(std::clamp<int64_t>(px, -1, kBoardSize)),
                 static_cast<int>(std::clamp<int64_t>(py, -1, kBoardSize)))) {
        return false;
    }
    x = static_cast<int>(px);
    y = static_cast<int>(py);
    return true;
}

// The smallest of up to three limits: the engine's own, the turn less its reserve, and a share of
// the match time left. A manager's limit of 0 is not applied.
int BrainProtocol::MoveTimeMs() const {
    int64_t budget = engine_->ComputerLimits().timeMs;
    // Settings without a clock of their own are only held to the manager's.
    if (budget <= 0) {
        budget = std::numeric_limits<int32_t>::max();
    }
    if (turnTimeoutMs_ > 0) {
        // What is kept back covers the answer's way to the manager and a
        // search's last node: a twentieth of the turn, 50 ms at least, and
        // never less than a fifth of a short turn.
        const int64_t reserve =
            std::min(turnTimeoutMs_ / 5, std::max<int64_t>(50, turnTimeoutMs_ / 20));
        // A turn of 5000 ms keeps back min(1000, 250) = 250 and leaves 4750; one of 100 ms keeps
        // back min(20, 50) = 20 and leaves 80.
        budget = std::min(budget, turnTimeoutMs_ - reserve);
    }
    if (timeLeftMs_ > 0) {
        // Spreads the remaining time over 25 moves: 60000 ms left allows 2400 for this one.
        budget = std::min(budget, timeLeftMs_ / 25);
    }
    // The floor applies last: 250 ms left gives 10, which is raised to 20.
    return static_cast<int>(std::max<int64_t>(budget, 20));
}

void BrainProtocol::PlayOwnMove() {
    // Worked out anew for each move, as INFO may have changed the limits since the last one.
    engine_->SetThinkMaxTime(MoveTimeMs());
    const int value = engine_->GetBest(true);
    int x, y;
    if (!Engine::Decode(value, x, y)) {
        Error("no empty point left");
        return;
    }
    // The move is also played on the engine's board, so that the next TURN is answered from the
    // right position.
    engine_->Turn(x, y);
    Reply("MESSAGE " + std::string(engine_->Log()));
    Reply(std::to_string(x) + "," + std::to_string(y));
}

// INFO gets no reply: a value that is not a number, or a key not listed here, is passed over
// silently.
void BrainProtocol::HandleInfo(const std::string& key, const std::string& value) {
    int64_t v = 0;
    if (!ParseInt(value, v)) {
        return;
    }
    if (key == "timeout_turn") {
        turnTimeoutMs_ = std::max<int64_t>(v, 0);
    } else if (key == "timeout_match") {
        matchTimeoutMs_ = std::max<int64_t>(v, 0);
    } else if (key == "time_left") {
        timeLeftMs_ = std::max<int64_t>(v, 0);
    } else if (key == "max_memory") {
        if (v > 0) {
            // Leave room for the rest of the engine (about 8 MB).
            const int64_t megabytes = std::clamp<int64_t>(v / (1024 * 1024) - 8, 1, 64);
            // 32 MB allows a table of 24, 80 MB gives 72 and is cut to 64, and anything below 10
            // MB gives 1. Zero or less leaves the table as it is.
            engine_->SetHashMegabytes(static_cast<std::size_t>(megabytes));
        }
    } else if (key == "rule") {
        // Only the bit of value 4 counts: rule 5 turns forbidden points on, rule 1 turns them off.
        engine_->SetForbidden((v & 4) != 0);
    } else if (key == "level") {
        engine_->SetLevel(static_cast<int>(std::clamp<int64_t>(v, 1, 8)));
    }
}

// Reads the stone lines itself, up to DONE or the end of the input. After a bad line it reads on,
// so that the rest of the list is not taken for commands, and refuses the whole list at the end.
void BrainProtocol::ReadBoard() {
    struct Stone {
        int x, y, who;
    };
    std::vector<Stone> stones;
    std::string line;
    bool valid = true;
    while (std::getline(in_, line)) {
        const std::string t = Upper(Trim(line));
        if (t == "DONE") {
            break;
        }
        std::stringstream fields(t);
        std::string a, b, c;
        if (!std::getline(fields, a, ',') || !std::getline(fields, b, ',') ||
            !std::getline(fields, c)) {
            valid = false;
            continue;
        }
        int64_t x = 0, y = 0, who = 0;
        // The range is checked in 64 bits, before the casts below. A `who` of 1 is the brain's own
        // stone; 2 and 3 both count as the opponent's.
        if (!ParseInt(a, x) || !ParseInt(b, y) || !ParseInt(c, who) || x < 0 || y < 0 ||
            x >= kBoardSize || y >= kBoardSize || who < 1 || who > 3) {
            valid = false;
            continue;
        }
        stones.push_back({static_cast<int>(x), static_cast<int>(y), static_cast<int>(who)});
    }
    if (!valid) {
        Error("malformed BOARD line");
        return;
    }
    // The counts decide the brain's colour: 3 own against 4 others makes it White, 4 against 4
    // makes it Black.
    int own = 0;
    int other = 0;
    for (const Stone& s : stones) {
        (s.who == 1 ? own : other)++;
    }
    // The side with fewer stones, or Black on equal counts, is to move.
    const Color mine = own <= other - 1 ? kWhite : kBlack;
    Board& board = engine_->Position();
    // Saved before the reset, because a point named twice shows up only while the stones are being
    // placed.
    const BoardSnapshot before = Save(board);
    board.Reset();
    for (const Stone& s : stones) {
        const Color color = s.who == 1 ? mine : Opponent(mine);
        if (!board.Place(CellIndex(s.x, s.y), color)) {
            Error("BOARD names a point twice");
            Restore(board, before);
            return;
        }
    }
    // Set outright, since the list may name the stones in an order that does not alternate.
    board.SetSideToMove(mine);
    PlayOwnMove();
}

// Drops the list after a refused BOARD; otherwise its lines would each be handled as a command.
void BrainProtocol::SkipBoard() {
    std::string line;
    while (std::getline(in_, line)) {
        if (Upper(Trim(line)) == "DONE") {
            return;
        }
    }
}

// Takes any stone off, not just the last one. An empty point returns false with the board
// untouched.
bool BrainProtocol::RemoveStone(int x, int y) {
    Board& board = engine_->Position();
    const int cell = CellIndex(x, y);
    if (board.At(cell) == kEmpty) {
        return false;
    }
    // Replay the history without that stone, keeping colours and turn.
    struct Move {
        int cell;
        Color color;
    };
    std::vector<Move> kept;
    for (int i = 0; i < board.MoveCount(); ++i) {
        if (board.MoveAt(i) != cell) {
            kept.push_back({board.MoveAt(i), board.ColorAt(i)});
        }
    }
    // Read before the reset, which clears the point.
    const Color removed = board.At(cell);
    board.Reset();
    for (const Move& m : kept) {
        board.Place(m.cell, m.color);
    }
    // The turn goes to the removed stone's colour: after Black, White, Black, taking back the last
    // stone leaves Black to move.
    board.SetSideToMove(removed);
    return true;
}

// Searches a fixed opening on an engine of its own, so the game in progress is not disturbed and
// BENCH works before START.
void BrainProtocol::Bench(int depth) {
    Engine engine;
    Board& board = engine.Position();
    const int opening[][2] = {{7, 7}, {8, 8}, {8, 6}, {6, 8}, {9, 7}, {7, 9}};
    for (const auto& p : opening) {
        board.Play(CellIndex(p[0], p[1]));
    }
    SearchLimits limits;
    limits.maxDepth = depth;
    engine.SetLimitsOverride(limits);
    engine.SetDeterministic(true);
    const auto start = std::chrono::steady_clock::now();
    engine.GetBest(true);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto nodes = engine.Searched();
    Reply("MESSAGE bench depth=" + std::to_string(depth) + " nodes=" + std::to_string(nodes) +
          " nps=" + std::to_string(static_cast<long long>(nodes / std::max(seconds, 1e-6))));
}

// Returns false only for END; a refused or unknown command still returns true, so the session goes
// on.
bool BrainProtocol::Handle(const std::string& rawLine) {
    const std::string line = Trim(rawLine);
    if (line.empty()) {
        return true;
    }
    const std::size_t space = line.find(' ');
    // Without a space, npos makes substr take the whole line. Only the command is put in upper
    // case, so INFO keys must come in lower case.
    const std::string command = Upper(line.substr(0, space));
    const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space + 1));

    if (command == "END") {
        return false;
    }
    if (command == "ABOUT") {
        Reply("name=\"pbrain-qipan\", version=\"1.0\", author=\"Qipan\", country=\"-\"");
    } else if (command == "START") {
        int64_t size = 0;
        // A refused size changes neither the current game nor started_.
        if (!ParseInt(rest, size) || size != kBoardSize) {
            Error("unsupported board size, only 15 is supported");
        } else {
            engine_->Start(kBoardSize);
            started_ = true;
            Reply("OK");
        }
    } else if (command == "RECTSTART") {
        int x = 0, y = 0;
        const std::size_t comma = rest.find(',');
        int64_t w = 0, h = 0;
        if (comma != std::string::npos && ParseInt(rest.substr(0, comma), w) &&
            ParseInt(rest.substr(comma + 1), h) && w == kBoardSize && h == kBoardSize) {
            engine_->Start(kBoardSize);
            started_ = true;
            Reply("OK");
        } else {
            (void)x;
            (void)y;
            Error("unsupported board size, only 15x15 is supported");
        }
    } else if (!started_ && (command == "BEGIN" || command == "TURN" || command == "BOARD" ||
                             command == "TAKEBACK" || command == "PLAY" || command == "RESTART")) {
        // The stone lines follow BOARD even when it is refused, so they are read off before the
        // error is sent.
        if (command == "BOARD") {
            SkipBoard();
        }
        Error(command + " before START: START first");
    } else if (command == "RESTART") {
        engine_->ReStart();
        Reply("OK");
    } else if (command == "INFO") {
        const std::size_t gap = rest.find(' ');
        if (gap != std::string::npos) {
            HandleInfo(rest.substr(0, gap), Trim(rest.substr(gap + 1)));
        }
    } else if (command == "BEGIN") {
        PlayOwnMove();
    } else if (command == "TURN") {
        int x, y;
        if (!ParsePoint(rest, x, y)) {
            Error("bad point '" + rest + "'");
        } else if (!engine_->Turn(x, y)) {
            Error("point " + rest + " is occupied");
        } else {
            PlayOwnMove();
        }
    } else if (command == "BOARD") {
        ReadBoard();
    } else if (command == "TAKEBACK") {
        int x, y;
        if (!ParsePoint(rest, x, y)) {
            Error("bad point '" + rest + "'");
        } else if (!RemoveStone(x, y)) {
            Error("TAKEBACK: no stone at " + rest);
        } else {
            Reply("OK");
        }
    } else if (command == "PLAY") {
        // The brain's own move, chosen by the manager: it must be one the
        // rules allow the side to move (under renju, not a forbidden point).
        int x, y;
        Board& board = engine_->Position();
        // Tested in this order so that each refusal gets its own message; the stone is placed only
        // by the Turn at the end, and no search runs.
        if (!ParsePoint(rest, x, y)) {
            Error("bad point '" + rest + "'");
        } else if (!board.IsEmptyCell(CellIndex(x, y))) {
            Error("point " + rest + " is occupied");
        } else if (!board.IsLegal(CellIndex(x, y), board.SideToMove())) {
            Error("point " + rest + " is forbidden for Black");
        } else if (!engine_->Turn(x, y)) {
            Error("bad point '" + rest + "'");
        } else {
            Reply(std::to_string(x) + "," + std::to_string(y));
        }
    } else if (command == "BENCH") {
        int64_t depth = 8;
        // Text that is not a number falls back to 8, and the depth is then held to 1 to 16: 40
        // runs as 16.
        if (!rest.empty() && !ParseInt(rest, depth)) {
            depth = 8;
        }
        Bench(static_cast<int>(std::clamp<int64_t>(depth, 1, 16)));
    } else {
        Reply("UNKNOWN " + command);
    }
    return true;
}

}  // namespace qipan::gomoku
