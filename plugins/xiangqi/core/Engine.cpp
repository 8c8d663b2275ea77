/*
 * Keeps one game between the caller's taps, settings and puzzle text on one side and the rules and
 * search on the other. Player moves enter through clickChess and computer moves through
 * turnByComputer; both end in game_.play, set canMove_ on success, and leave the result for
 * getMessageType to read. A puzzle arrives as setLoadLevelState(0), one loadLevel per character,
 * then setLoadLevelState(1); a later start sets it up again from initialFen_. Selection and
 * targets are held as view squares, so they are cleared whenever the position or the player's side
 * changes.
 */
#include "xiangqi/core/Engine.h"

#include <algorithm>
#include <climits>
#include <iostream>

namespace xq {

Engine::Engine() : rng_(std::random_device{}()) {
    targets_.reserve(32);
    log_ = [](const std::string& line) { std::cerr << line << '\n'; };
    initialFen_ = std::string(Position::kStartFen);
    searcher_.seed(rng_());
}

// Book choices draw on rng_ and the searcher has its own generator, so both must restart together
// for a game to repeat.
void Engine::setSeed(std::uint32_t seed) {
    rng_.seed(seed);
    searcher_.seed(seed);
}

void Engine::logLine(const std::string& line) const {
    if (log_) {
        log_(line);
    }
}

Square Engine::toInternal(Square view) const {
    if (!onBoard(view)) {
        return 0;
    }
    // A half turn is its own inverse, so toView uses the same flip. With the player as black, a
    // tap on column 0, row 9 means internal column 8, row 0.
    return playerSide_ == 1 ? flipSquare(view) : view;
}

Square Engine::toView(Square internal) const {
    if (!onBoard(internal)) {
        return 0;
    }
    return playerSide_ == 1 ? flipSquare(internal) : internal;
}

void Engine::clearSelection() {
    selected_ = 0;
    targets_.clear();
}

// Level, think time and player side survive; unlike restart, this also abandons a puzzle load in
// progress.
void Engine::init() {
    initialFen_ = std::string(Position::kStartFen);
    loading_ = false;
    loadBuffer_.clear();
    game_.reset();
    clearSelection();
    canMove_ = false;
}

void Engine::start(int side) {
    if (side != 0 && side != 1) {
        return;
    }
    playerSide_ = side;
    // Starting from initialFen_ keeps a loaded puzzle, where init and restart go back to the
    // standard position. If the text is refused, it is replaced as well, so text and board agree.
    if (!game_.setFen(initialFen_)) {
        initialFen_ = std::string(Position::kStartFen);
        game_.reset();
    }
    clearSelection();
    canMove_ = false;
}

void Engine::restart() {
    initialFen_ = std::string(Position::kStartFen);
    game_.reset();
    clearSelection();
    canMove_ = false;
}

void Engine::setLevel(int level) {
    if (level < kMinLevel || level > kMaxLevel) {
        return;
    }
    level_ = level;
}

void Engine::setThinkTime(int ms) {
    if (ms < 0 || ms > 600000) {
        return;
    }
    thinkTimeMs_ = ms;
}

void Engine::turnUndo() {
    // One call takes back one ply; with no move to take back, the selection stays.
    if (game_.undo()) {
        clearSelection();
        canMove_ = false;
    }
}

Move Engine::bestMove() {
    const LevelSettings s = levelSettings(level_);
    if (s.book) {
        // A book hit returns without searching, so lastNodes_ still holds the count of the
        // previous search.
        const Move m = book_.probe(game_.position(), rng_);
        if (m != kNoMove && game_.isLegal(m)) {
            return m;
        }
    }
    SearchLimits limits;
    limits.depth = s.depth;
    limits.nodes = s.nodes;
    limits.timeMs = s.timeMs;
    limits.cpuTime = true;
    if (thinkTimeMs_ > 0) {
        // The think time can shorten a level's limit but not extend it: at level 8 (1800 ms), 500
        // gives 500 and 5000 gives 1800. Zero leaves the level's own time.
        limits.timeMs = std::min(limits.timeMs, thinkTimeMs_);
    }
    limits.noise = s.noise;
    // The list comes back empty when every legal move would lose by repetition, so the search
    // still has a move to choose.
    limits.excludedRootMoves = game_.forbiddenRepetitions();
    const SearchResult r = searcher_.search(game_.position(), limits);
    lastNodes_ = static_cast<int>(std::min<std::uint64_t>(r.nodes, INT_MAX));
    return r.best;
}

int Engine::getBest(int isPlayer) {
    if (isPlayer != 0 && isPlayer != 1) {
        return 0;
    }
    // The search is for the side to move, whichever value isPlayer has, and the move is only
    // reported, not played.
    const Move m = bestMove();
    if (m == kNoMove) {
        return 0;
    }
    return encodeMove(toView(moveFrom(m)), toView(moveTo(m)));
}

void Engine::turnByComputer() {
    if (game_.status() != GameStatus::Ongoing) {
        return;
    }
    const Move m = bestMove();
    if (m != kNoMove && game_.play(m)) {
        clearSelection();
        canMove_ = true;
    }
}

void Engine::clickChess(int x, int y) {
    if (x < 0 || x > 8 || y < 0 || y > 9) {
        return;  // off the board: nothing changes
    }
    // Cleared before the tap is judged, so canMove reports on this tap and not on an earlier move.
    canMove_ = false;
    const Square view = makeSquare(x, y);
    const Square sq = toInternal(view);
    const Position& pos = game_.position();
    if (game_.status() != GameStatus::Ongoing) {
        clearSelection();
        return;
    }
    const int piece = pos.at(sq);
    // Tapping another piece of the side to move switches the selection. A piece without legal
    // moves is still selected, with no targets.
    if (piece != kEmpty && sideOf(piece) == pos.sideToMove()) {
        clearSelection();
        selected_ = view;
        MoveList legal;
        game_.positionForSearch().generateLegal(legal);
        for (Move m : legal) {
            if (moveFrom(m) == sq) {
                targets_.push_back(toView(moveTo(m)));
            }
        }
        return;
    }
    if (selected_ && std::find(targets_.begin(), targets_.end(), view) != targets_.end()) {
        // The move is built first because clearSelection sets selected_ to 0.
        const Move m = encodeMove(toInternal(selected_), sq);
        clearSelection();
        canMove_ = game_.play(m);
        return;
    }
    clearSelection();
}

int Engine::getPossiblyMoveByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(targets_.size())) {
        return 0;
    }
    return targets_[index];
}

int Engine::getSquares(int index) const {
    if (index < 0 || index > 255) {
        return 0;
    }
    const Square sq = toInternal(index);
    if (!sq) {
        return 0;
    }
    const int piece = game_.position().at(sq);
    return piece == kOffBoard ? 0 : piece;
}

int Engine::getLastPointByIndex(int index) const {
    const auto& h = game_.position().history();
    if (index < 0 || index > 2 || h.empty()) {
        return 0;
    }
    const UndoRecord& last = h.back();
    if (last.move == kNoMove) {
        return 0;
    }
    switch (index) {
        case 0:
            return toView(moveFrom(last.move));
        case 1:
            return toView(moveTo(last.move));
        default:
            return last.captured;
    }
}

void Engine::setLoadLevelState(int state) {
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
    // The text is tried on a scratch game, so game_ receives only text that has parsed. An empty
    // buffer skips the parser and leaves error empty, hence the message filled in below.
    Game trial;
    if (loadBuffer_.empty() || !trial.setFen(loadBuffer_, &error)) {
        if (error.empty()) {
            error = "empty position text";
        }
        logLine("XqEngine: puzzle position refused (" + error + "): \"" + loadBuffer_ +
                "\"; holding the start position");
        initialFen_ = std::string(Position::kStartFen);
        game_.reset();
    } else {
        initialFen_ = loadBuffer_;
        game_.setFen(initialFen_);
    }
    clearSelection();
    canMove_ = false;
}

void Engine::loadLevel(int code) {
    // Characters are taken only between the two load states, and those beyond 256 are dropped.
    if (!loading_ || code <= 0 || code > 127 || loadBuffer_.size() >= 256) {
        return;
    }
    loadBuffer_ += static_cast<char>(code);
}

int Engine::getFenByIndex(int index) const {
    const std::string fen = game_.position().fen();
    if (index < 0 || index >= static_cast<int>(fen.size())) {
        return 0;
    }
    return static_cast<unsigned char>(fen[index]);
}

int Engine::getMessageType() {
    const Side stm = game_.position().sideToMove();
    // The status speaks of the side to move, the end codes of the player. If the player has red
    // and black is to move and mated, the answer is kPlayerMates.
    const bool playerToMove = static_cast<int>(stm) == playerSide_;
    switch (game_.status()) {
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

int Engine::checkBishopPoint() const {
    // 1 when every elephant and advisor stands on one of its points.
    const Position& pos = game_.position();
    for (int slot = 0; slot < 32; ++slot) {
        const Square sq = pos.squareOfSlot(slot);
        // A slot without a square has no piece on the board.
        if (!sq) {
            continue;
        }
        const int piece = pos.at(sq);
        const Kind k = kindOf(piece);
        if ((k == Elephant || k == Advisor) && !canStandOn(piece, sq)) {
            return 0;
        }
    }
    return 1;
}

}  // namespace xq
