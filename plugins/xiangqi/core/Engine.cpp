/*
 * Holds one game and turns clicks, level settings and puzzle text into moves and status codes.
 * Squares arrive and leave as the player sees them, while the game works on its own layout, so
 * they pass through ToInternal on the way in and ToView on the way out. Square 0 means none in
 * both. A puzzle is fed one character at a time between two SetLoadLevelState calls, and its text
 * then stays as the position that Start sets up.
 */
#include "xiangqi/core/Engine.h"

#include <algorithm>
#include <climits>
#include <iostream>

#include "xiangqi/core/BookCheck.h"

namespace qipan::xiangqi {

// The searcher takes its seed from a draw of rng_, so one random_device value starts both
// generators.
Engine::Engine() : rng_(std::random_device{}()) {
    targets_.reserve(32);
    log_ = [](const std::string& line) { std::cerr << line << '\n'; };
    initialFen_ = std::string(Position::kStartFen);
    searcher_.Seed(rng_());
}

// Restarts both sources of chance, the generator the book probe draws from and the searcher's own,
// so that a run can be repeated.
void Engine::SetSeed(std::uint32_t seed) {
    rng_.seed(seed);
    searcher_.Seed(seed);
}

void Engine::LogLine(const std::string& line) const {
    if (log_) {
        log_(line);
    }
}

// The same flip serves both directions, so a square survives the round trip as long as playerSide_
// does not change in between.
Square Engine::ToInternal(Square view) const {
    if (!OnBoard(view)) {
        return 0;
    }
    return playerSide_ == 1 ? FlipSquare(view) : view;
}

Square Engine::ToView(Square internal) const {
    if (!OnBoard(internal)) {
        return 0;
    }
    return playerSide_ == 1 ? FlipSquare(internal) : internal;
}

void Engine::ClearSelection() {
    selected_ = 0;
    targets_.clear();
}

// Drops a loaded or half-loaded puzzle, but keeps the level, think time and player's side.
void Engine::Init() {
    initialFen_ = std::string(Position::kStartFen);
    loading_ = false;
    loadBuffer_.clear();
    game_.Reset();
    ClearSelection();
    canMove_ = false;
}

// Begins from initialFen_, which may be a puzzle; Restart instead goes back to the standard
// opening. The selection has to be cleared because selected_ and targets_ hold view squares, which
// a change of side would make stale.
void Engine::Start(int side) {
    if (side != 0 && side != 1) {
        return;
    }
    playerSide_ = side;
    if (!game_.SetFen(initialFen_)) {
        initialFen_ = std::string(Position::kStartFen);
        game_.Reset();
    }
    ClearSelection();
    canMove_ = false;
}

void Engine::Restart() {
    initialFen_ = std::string(Position::kStartFen);
    game_.Reset();
    ClearSelection();
    canMove_ = false;
}

void Engine::SetLevel(int level) {
    if (level < kMinLevel || level > kMaxLevel) {
        return;
    }
    level_ = level;
}

void Engine::SetThinkTime(int ms) {
    if (ms < 0 || ms > 600000) {
        return;
    }
    thinkTimeMs_ = ms;
}

void Engine::TurnUndo() {
    if (game_.Undo()) {
        ClearSelection();
        canMove_ = false;
    }
}

// Tries the book first, then a search within the level's limits. A book move returns with the
// statistics still at zero, since the nodes spent checking it are not counted.
Move Engine::BestMove() {
    const LevelSettings s = LevelSettingsFor(level_);
    lastNodes_ = 0;
    lastDepth_ = 0;
    lastClockStopped_ = false;
    if (s.book) {
        const Move m = book_.Probe(game_.GetPosition(), rng_);
        if (m != kNoMove && game_.IsLegal(m) &&
            BookMoveHolds(searcher_, game_.GetPosition(), m, game_.ForbiddenRepetitions())) {
            return m;
        }
    }
    SearchLimits limits;
    limits.depth = s.depth;
    limits.nodes = s.nodes;
    limits.timeMs = s.timeMs;
    limits.cpuTime = true;
    // The think time can only shorten the level's limit: with a level limit of 3000 ms, 1000 gives
    // 1000 and 5000 leaves 3000. Zero means no extra cap.
    if (thinkTimeMs_ > 0) {
        limits.timeMs = std::min(limits.timeMs, thinkTimeMs_);
    }
    limits.noise = s.noise;
    limits.excludedRootMoves = game_.ForbiddenRepetitions();
    const SearchResult r = searcher_.Search(game_.GetPosition(), limits);
    lastNodes_ = static_cast<int>(std::min<std::uint64_t>(r.nodes, INT_MAX));
    lastDepth_ = r.depth;
    lastClockStopped_ = r.clockStopped;
    return r.best;
}

// Only suggests a move, in view squares, and leaves the game as it is; TurnByComputer plays one.
// The answer is 0 when there is no move or the argument is out of range.
int Engine::GetBest(int isPlayer) {
    if (isPlayer != 0 && isPlayer != 1) {
        return 0;
    }
    const Move m = BestMove();
    if (m == kNoMove) {
        return 0;
    }
    return EncodeMove(ToView(MoveFrom(m)), ToView(MoveTo(m)));
}

void Engine::TurnByComputer() {
    if (game_.Status() != GameStatus::Ongoing) {
        return;
    }
    const Move m = BestMove();
    if (m != kNoMove && game_.Play(m)) {
        ClearSelection();
        canMove_ = true;
    }
}

// The first click picks a piece of the side to move and lists its targets; a second click on a
// target plays the move. Clicking another piece of that side moves the selection, and any other
// square drops it. canMove_ ends true only if this click played a move.
void Engine::ClickChess(int x, int y) {
    if (x < 0 || x > 8 || y < 0 || y > 9) {
        return;  // off the board: nothing changes
    }
    canMove_ = false;
    const Square view = MakeSquare(x, y);
    const Square sq = ToInternal(view);
    const Position& pos = game_.GetPosition();
    if (game_.Status() != GameStatus::Ongoing) {
        ClearSelection();
        return;
    }
    const int piece = pos.At(sq);
    if (piece != kEmpty && SideOf(piece) == pos.SideToMove()) {
        ClearSelection();
        selected_ = view;
        MoveList legal;
        game_.PositionForSearch().GenerateLegal(legal);
        for (Move m : legal) {
            if (MoveFrom(m) == sq) {
                targets_.push_back(ToView(MoveTo(m)));
            }
        }
        return;
    }
    if (selected_ && std::find(targets_.begin(), targets_.end(), view) != targets_.end()) {
        // The move is built before ClearSelection, which zeroes selected_.
        const Move m = EncodeMove(ToInternal(selected_), sq);
        ClearSelection();
        canMove_ = game_.Play(m);
        return;
    }
    ClearSelection();
}

int Engine::GetPossiblyMoveByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(targets_.size())) {
        return 0;
    }
    return targets_[index];
}

int Engine::GetSquares(int index) const {
    if (index < 0 || index > 255) {
        return 0;
    }
    const Square sq = ToInternal(index);
    if (!sq) {
        return 0;
    }
    const int piece = game_.GetPosition().At(sq);
    return piece == kOffBoard ? 0 : piece;
}

// Index 0 is the last move's origin, 1 its destination, both in view squares, and 2 the captured
// piece.
int Engine::GetLastPointByIndex(int index) const {
    const auto& h = game_.GetPosition().History();
    if (index < 0 || index > 2 || h.empty()) {
        return 0;
    }
    const UndoRecord& last = h.back();
    if (last.move == kNoMove) {
        return 0;
    }
    switch (index) {
        case 0:
            return ToView(MoveFrom(last.move));
        case 1:
            return ToView(MoveTo(last.move));
        default:
            return last.captured;
    }
}

// State 0 opens an empty buffer, LoadLevel fills it, and state 1 commits it; a 1 without an
// earlier 0 is ignored.
void Engine::SetLoadLevelState(int state) {
    if (state == 0) {
        loading_ = true;
        loadBuffer_.clear();
        return;
    }
    if (state != 1 || !loading_) {
        return;
    }
    loading_ = false;
    std::string error;
    // The text is tried on a separate game first, so a refused position never reaches game_.
    Game trial;
    if (loadBuffer_.empty() || !trial.SetFen(loadBuffer_, &error)) {
        if (error.empty()) {
            error = "empty position text";
        }
        LogLine("XqEngine: puzzle position refused (" + error + "): \"" + loadBuffer_ +
                "\"; holding the start position");
        initialFen_ = std::string(Position::kStartFen);
        game_.Reset();
    } else {
        initialFen_ = loadBuffer_;
        game_.SetFen(initialFen_);
    }
    ClearSelection();
    canMove_ = false;
}

// Accepts codes 1 to 127 while loading is open, and ignores characters once the buffer holds 256.
void Engine::LoadLevel(int code) {
    if (!loading_ || code <= 0 || code > 127 || loadBuffer_.size() >= 256) {
        return;
    }
    loadBuffer_ += static_cast<char>(code);
}

int Engine::GetFenByIndex(int index) const {
    const std::string fen = game_.GetPosition().Fen();
    if (index < 0 || index >= static_cast<int>(fen.size())) {
        return 0;
    }
    return static_cast<unsigned char>(fen[index]);
}

// Mate and stalemate are told from the player's point of view: if the side to move is checkmated
// and it is the player's, the player is mated, otherwise the player mates. The perpetual losses
// name a colour instead, whichever side the player has.
int Engine::GetMessageType() {
    const Side stm = game_.GetPosition().SideToMove();
    const bool playerToMove = static_cast<int>(stm) == playerSide_;
    switch (game_.Status()) {
        case GameStatus::Ongoing:
            return kPlayOn;
        case GameStatus::Checkmated:
            return playerToMove ? kPlayerMated : kPlayerMates;
        case GameStatus::NoLegalMove:
            return playerToMove ? kPlayerStalled : kOpponentStalled;
        case GameStatus::RepetitionDraw:
            return kRepetitionDraw;
        case GameStatus::MoveLimitDraw:
        case GameStatus::MaterialDraw:
            return kRuleDraw;
        case GameStatus::BlackLosesPerpetual:
            return kBlackPerpetualLoss;
        case GameStatus::RedLosesPerpetual:
            return kRedPerpetualLoss;
    }
    return kPlayOn;
}

int Engine::CheckBishopPoint() const {
    // 1 when every elephant and advisor stands on one of its points.
    const Position& pos = game_.GetPosition();
    for (int slot = 0; slot < 32; ++slot) {
        const Square sq = pos.SquareOfSlot(slot);
        // An empty slot has no square, so a captured piece cannot fail the test.
        if (!sq) {
            continue;
        }
        const int piece = pos.At(sq);
        const Kind k = KindOf(piece);
        if ((k == Elephant || k == Advisor) && !CanStandOn(piece, sq)) {
            return 0;
        }
    }
    return 1;
}

}  // namespace qipan::xiangqi
