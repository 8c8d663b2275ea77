// GomokuRules: Gomoku behind the per-game seam. The application owns the
// position shown: the stones and their order, the turn, five in a row and
// the other endings, the forbidden-point markers the engine reports, the
// take-back, the computer's stones and hints, and the puzzle levels (the
// layout, the level hint and the scripted replies while the player follows
// it). The operations are in files by concern: GomokuRules.cpp (stones,
// lines, endings, take-back, forbidden points), GomokuComputer.cpp (the
// engine's stones and hints) and GomokuLevel.cpp (puzzle levels).
// Ownership: owned by GameLogic; cells are held by WeakRef. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/ChessMapData.h"
#include "game/GameRules.h"

namespace qipan {

class GomokuRules : public GameRules {
public:
    explicit GomokuRules(GameLogic& logic) : GameRules(logic) {}

    GameType Type() const override { return GameType::Gomoku; }

    const char* EngineProblem() const override;
    void Start() override;
    void ClearBoardMarks() override;
    void OpenByComputer() override { PutChessByAI(); }
    std::shared_ptr<ChessInfo> PlacedPiece(std::int32_t type) override;
    std::int32_t StepsOf(ChessType colour) const override;
    std::optional<std::size_t> PrePlaced() const override;
    std::int32_t LevelStars(std::int32_t time, std::int32_t step) const override;
    std::size_t Replay(const std::vector<SavedMove>& moves) override;
    std::size_t PlayOn(const GameRecord& record) override;
    void TakeBack() override { TakeBackChess(); }
    void Tip(CellAction action) override { TipChessByAI(std::move(action)); }

    bool PlaysWithStones() const override { return true; }
    bool HintPlaysMove() const override { return false; }
    const char* MenuScreen() const override { return "MenuUI"; }
    const char* MenuState() const override { return "MenuState"; }

    void PutChess(Point point) override;
    bool CheckGameOver(Point point, ChessType colour) override;
    bool CheckOneLine(Point point, ChessType colour, Point direction) override;
    void WaitGameOver() override;
    void TakeBackChess() override;
    void TakeBackOneStep() override;
    void UpdateForbidenChess() override;
    void PutChessByAI() override;
    void TipChessByAI(CellAction action) override;
    void TipChessInLevel(CellAction action) override;
    void AIPutChessByFollow() override;
    std::vector<Point> ClearLevel(std::uint32_t chapter, std::uint32_t level,
                                  bool forbidden) override;
    const std::vector<Point>* LevelLine() const override;
    GameRecord Record() const override;

    const std::shared_ptr<const ChessMapData>& LevelData() const override { return levelData_; }
    const Cells& ForbidenChessList() const override { return forbidenChessList_; }
    const Cells& LvList() const override { return lvList_; }
    std::int32_t FollowList() const override { return followList_; }
    GameEnd LastEnd() const override { return end_; }

private:
    friend struct GameLogicTestAccess;

    // The level set-up of a puzzle start: layout, stones, player colour.
    void StartGomokuLevel();
    // PutChess: a stone on a level-hint marker moves the scripted replies on.
    void FollowLevelHint(LevelTile* cell);
    void ClearFiveHighlight();
    // The move numbers on the stones as the stored switch asks, the newest
    // one marked; after every change of the placed stones.
    void NumberStones() const;
    void ComputerStoneArrived(std::int32_t v);

    // The layout of the puzzle level in play; set only by a level start.
    std::shared_ptr<const ChessMapData> levelData_;
    // The forbidden points last reported by the engine, and the cells that
    // show their markers.
    std::vector<Point> forbidenPos_;
    Cells forbidenChessList_;
    // Puzzle levels: the index of the computer's next scripted reply; 0 =
    // not following.
    std::int32_t followList_ = 0;
    // The four line directions of the five-in-a-row test.
    Point dir0{1, 0};
    Point dir1{0, 1};
    Point dir2{1, 1};
    Point dir3{1, -1};
    // The stones gathered by the last line test.
    Cells lvList_;
    // Why the game ended (a five, Black left with forbidden points only, a
    // full board); None while it goes on.
    GameEnd end_;
};

}  // namespace qipan
