// The engine as the game drives it: one game with its rules, the tap model,
// the player's view of the board (turned by 180 degrees when the player has
// black), puzzle loading, computer moves and end codes.
//
// Squares given to and taken from the game are view squares: the 16 x 16
// numbering with row 0 at the top of the screen. FEN text is always in the
// standard orientation. Every operation is total: out-of-range input is
// ignored (answers 0) and never changes the position.
#pragma once

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/Levels.h"
#include "xiangqi/core/OpeningBook.h"
#include "xiangqi/core/Search.h"

namespace qipan::xiangqi {

// End codes reported after every move.
enum EndCode : int {
    kPlayOn = 0,
    kPlayerMates = 1,
    kPlayerMated = 2,
    kPlayerStalled = 3,    // the player's side has no legal move, not in check
    kOpponentStalled = 4,  // the other side has no legal move, not in check
    kRepetitionDraw = 5,
    kRuleDraw = 6,  // 120 plies without capture, or bare material
    kBlackPerpetualLoss = 7,
    kRedPerpetualLoss = 8,
};

class Engine {
public:
    using LogSink = std::function<void(const std::string&)>;

    Engine();

    void SetLogSink(LogSink sink) { log_ = std::move(sink); }
    void SetSeed(std::uint32_t seed);
    void SetHashSize(int megabytes) { searcher_.SetHashSize(megabytes); }

    void Init();
    void Start(int side);
    void Restart();
    void SetLevel(int level);
    int Level() const { return level_; }
    void SetThinkTime(int ms);
    void TurnUndo();

    int GetBest(int isPlayer);
    void TurnByComputer();
    int LastSearchNodes() const { return lastNodes_; }
    // How the last move search ended (a book move: depth 0, no clock).
    int LastSearchDepth() const { return lastDepth_; }
    bool LastSearchStoppedByClock() const { return lastClockStopped_; }

    void ClickChess(int x, int y);
    int CanMove() const { return canMove_ ? 1 : 0; }
    int GetSelected() const { return selected_; }
    int GetPossiblyMove() const { return static_cast<int>(targets_.size()); }
    int GetPossiblyMoveByIndex(int index) const;
    int GetSquares(int index) const;

    void GetLastPoint() {}
    int GetLastPointByIndex(int index) const;

    void SetLoadLevelState(int state);
    void LoadLevel(int code);

    int GetFenLength() const { return static_cast<int>(game_.GetPosition().Fen().size()); }
    int GetFenByIndex(int index) const;
    int GetMessageType();
    int CheckBishopPoint() const;

    // For tests and tools.
    const Game& GetGame() const { return game_; }
    int PlayerSide() const { return playerSide_; }

private:
    Square ToInternal(Square view) const;
    Square ToView(Square internal) const;
    Move BestMove();
    void ClearSelection();
    void LogLine(const std::string& line) const;

    Game game_;
    Searcher searcher_;
    OpeningBook book_;
    std::mt19937 rng_;
    LogSink log_;

    std::string initialFen_;
    std::string loadBuffer_;
    bool loading_ = false;
    int level_ = 1;
    int thinkTimeMs_ = 0;
    int playerSide_ = 0;
    bool canMove_ = false;
    Square selected_ = 0;          // view square, 0 for none
    std::vector<Square> targets_;  // view squares of the selection's destinations
    int lastNodes_ = 0;
    int lastDepth_ = 0;
    bool lastClockStopped_ = false;
};

}  // namespace qipan::xiangqi
