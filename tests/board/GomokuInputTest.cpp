/*
 * Plays Gomoku through the pointer router and checks the two steps of placing a stone: a gesture
 * chooses a point, and a confirm plays it. A press chooses the cell under the finger, and a drag
 * chooses the cell under a marker floating above it. The release then offers the confirm control
 * or shows the error marker. Until the confirm the choice lives only in tempChess and the markers,
 * and the game flow knows nothing of it. Each pointer helper runs one frame, so results are read
 * straight after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardTable.h"
#include "platform/ui/Text.h"

namespace qipan {
namespace {

using platform::Vector2;
using platform::Vector2Int;
using test::BoardTable;

class GomokuInput : public ::testing::Test {
protected:
    void SetUp() override { table.Start(GameType::Gomoku, GameModel::Double); }

    ChessOperateManager& input() { return table.Input(); }
    // The point the floating stone points at.
    Vector2Int Chosen() { return input().tempChess->mMapData.IndexPos; }
    bool HasStone(int x, int y) { return static_cast<bool>(table.Cell(x, y)->mBlockTile); }
    // Searches the whole record, which the tests do not empty, so it stays true once the hint has
    // been shown.
    bool HintShown() const {
        return std::find(table.hints.begin(), table.hints.end(), "28") != table.hints.end();
    }

    BoardTable table;
};

TEST_F(GomokuInput, PressDragReleaseConfirmPlacesTheStoneUnderTheFloatingMarker) {
    ASSERT_EQ(table.logic->GameState(), GameStage::Start);
    ASSERT_EQ(table.logic->CurChessTurn(), ChessType::Black);
    const Vector2 finger = table.CanvasOf(3, 5);
    table.Press(finger);
    EXPECT_TRUE(table.Shown(input().ObjCross));
    EXPECT_TRUE(table.Shown(input().ChooseState));
    EXPECT_FALSE(table.Shown(input().ObjSure));
    ASSERT_TRUE(input().tempChess);
    // The press alone applies no offset: the chosen cell is the one right under the finger. The 60
    // units count only from the first move.
    EXPECT_EQ(Chosen(), (Vector2Int{3, 5}));
    EXPECT_FALSE(input().tempChess->GetObject().ActiveSelf());  // the stone floats hidden
    EXPECT_EQ(table.sounds.back(), "GameTurn");

    // A small drag: the marker floats 60 units above the finger, over (3, 4).
    table.Move(finger + Vector2{2, 1});
    const platform::Vector3 marker = input().FingerItem->GetTransform().Position();
    EXPECT_NEAR(marker.x, finger.x + 2, 1e-3);
    // Canvas y grows upwards while board rows count downwards, so a marker 60 units higher means a
    // smaller row: 5 becomes 4.
    EXPECT_NEAR(marker.y, finger.y + 1 + 60, 1e-3);
    EXPECT_EQ(Chosen(), (Vector2Int{3, 4}));
    const platform::Vector3 chosenAt = table.Cell(3, 4)->GetTransform().Position();
    EXPECT_NEAR(input().ChooseState->GetTransform().Position().y, chosenAt.y, 1e-3);
    // Further right by two pitches.
    table.Move(finger + Vector2{86, 1});
    // The row stays 4 because the finger's height has not changed since the last move.
    EXPECT_EQ(Chosen(), (Vector2Int{5, 4}));

    table.Release(finger + Vector2{86, 1});
    EXPECT_TRUE(table.Shown(input().ObjSure));
    EXPECT_FALSE(table.Shown(input().ObjError));
    EXPECT_FALSE(table.Shown(input().ObjCross));
    EXPECT_FALSE(HasStone(5, 4));  // nothing placed before the confirm

    // Tapping the confirm control places the stone.
    table.Tap(input().ObjSure->GetTransform().Position().XY());
    // This tap goes through the router to the control itself; other tests call OnClickedSure
    // directly and so skip the hit test.
    EXPECT_TRUE(HasStone(5, 4));
    EXPECT_EQ(table.Cell(5, 4)->mBlockTile->Info()->type, ChessType::Black);
    EXPECT_EQ(table.logic->CurChessTurn(), ChessType::White);
    EXPECT_FALSE(input().tempChess);
    EXPECT_FALSE(table.Shown(input().ObjSure));
    // The board has 15 x 15 = 225 points, and one stone leaves 224 of them empty.
    EXPECT_EQ(table.Board().GetNullTile().size(), 224U);
}

TEST_F(GomokuInput, APressWithoutADragOffersThePressedPoint) {
    table.Press(table.CanvasOf(3, 3));
    table.Release(table.CanvasOf(3, 3));
    EXPECT_EQ(Chosen(), (Vector2Int{3, 3}));
    EXPECT_TRUE(table.Shown(input().ObjSure));
    input().OnClickedSure();
    EXPECT_TRUE(HasStone(3, 3));
}

TEST_F(GomokuInput, AnOccupiedPointShowsTheErrorMarkerAndNoConfirm) {
    // Puts the stone down through the game flow, without a gesture, so no earlier choice or marker
    // is in play.
    table.logic->PutChess({7, 7});
    ASSERT_TRUE(HasStone(7, 7));
    // Press below (7, 7) and drag a little: the marker is over the stone.
    table.Press(table.CanvasOf(7, 8));
    table.Move(table.CanvasOf(7, 8) + Vector2{0, 2});
    // The finger is over the empty (7, 8) while the marker is over the stone. The error shown
    // after the release therefore proves that the marker's cell is judged, not the finger's.
    ASSERT_EQ(Chosen(), (Vector2Int{7, 7}));
    table.Release(table.CanvasOf(7, 8));
    EXPECT_TRUE(table.Shown(input().ObjError));
    EXPECT_FALSE(table.Shown(input().ObjSure));
    // A confirm anyway changes nothing: the game flow refuses the point.
    const ChessType turn = table.logic->CurChessTurn();
    // The control is hidden, so its handler is called directly to reach the refusal in the game
    // flow.
    input().OnClickedSure();
    EXPECT_EQ(table.logic->CurChessTurn(), turn);
    EXPECT_EQ(table.Board().GetNullTile().size(), 224U);
}

TEST_F(GomokuInput, DraggingOffTheBoardKeepsTheLastCell) {
    const Vector2 finger = table.CanvasOf(6, 1);
    table.Press(finger);
    table.Move(finger + Vector2{0, 1});  // the marker over (6, 0)
    // (6, 0) is in the top row, so any higher marker position has no cell below it. The moves that
    // follow leave the board first at the top, then also at the side.
    ASSERT_EQ(Chosen(), (Vector2Int{6, 0}));
    table.Move(finger + Vector2{0, 300});  // far above the board
    table.Move(finger + Vector2{-500, 300});
    EXPECT_EQ(Chosen(), (Vector2Int{6, 0}));
    table.Release(finger + Vector2{-500, 300});
    EXPECT_TRUE(table.Shown(input().ObjSure));
    input().OnClickedSure();
    EXPECT_TRUE(HasStone(6, 0));
}

TEST_F(GomokuInput, ANewPressFindsACellOfAnEarlierGestureAgain) {
    const Vector2 finger = table.CanvasOf(2, 6);
    table.Press(finger);
    table.Move(finger + Vector2{0, 1});
    ASSERT_EQ(Chosen(), (Vector2Int{2, 5}));
    // Released but not confirmed: (2, 5) stays empty, and the next press has to replace this
    // choice with its own.
    table.Release(finger);
    // The next gesture starts on another cell and drags back under (2, 5).
    table.Press(table.CanvasOf(9, 9));
    ASSERT_EQ(Chosen(), (Vector2Int{9, 9}));
    table.Move(finger + Vector2{0, 1});
    EXPECT_EQ(Chosen(), (Vector2Int{2, 5}));
}

TEST_F(GomokuInput, NoInputWhileWatching) {
    input().SetPlayerChessType(ChessType::Watch);
    table.Press(table.CanvasOf(4, 4));
    EXPECT_FALSE(input().tempChess);
    EXPECT_FALSE(table.Shown(input().ObjCross));
    table.Release(table.CanvasOf(4, 4));
    EXPECT_FALSE(table.Shown(input().ObjSure));
    // A watcher is refused silently, unlike a player in the Wait stage, who gets a hint.
    EXPECT_TRUE(table.hints.empty());
}

TEST_F(GomokuInput, TheWaitingStageRefusesInputWithTheWaitingHint) {
    table.logic->GameState(GameStage::Wait);
    table.Press(table.CanvasOf(4, 4));
    EXPECT_FALSE(input().tempChess);
    EXPECT_FALSE(table.Shown(input().ObjCross));
    EXPECT_TRUE(HintShown());
}

TEST_F(GomokuInput, TheChosenCellMarkerLeavesAtAConfirmATakeBackANewGameAndAnotherGame) {
    // A point chosen, not yet confirmed: the marker stands on it.
    const auto choose = [this](int x, int y) {
        table.Press(table.CanvasOf(x, y));
        table.Release(table.CanvasOf(x, y));
        // An ASSERT inside a lambda leaves only the lambda. After a failure here the test records
        // it and still runs on.
        ASSERT_TRUE(table.Shown(input().ChooseState));
    };
    const auto place = [&](int x, int y) {
        choose(x, y);
        input().OnClickedSure();
        ASSERT_TRUE(HasStone(x, y));
        EXPECT_FALSE(table.Shown(input().ChooseState)) << "the marker stayed on the stone played";
    };
    place(3, 3);
    place(9, 9);
    choose(5, 5);
    // The choice on (5, 5) was never confirmed, so the last stone played is White's on (9, 9), and
    // that is the one taken back. The marker must go although its own point did not change.
    table.logic->TakeBackChess();
    ASSERT_FALSE(HasStone(9, 9));
    EXPECT_FALSE(table.Shown(input().ChooseState)) << "the marker stayed after the take-back";
    place(9, 9);
    choose(5, 5);
    // Enters a new game of the same type on the same board; the Start call further down also
    // changes the game type.
    table.logic->EnterGame(GameModel::Double, 0);
    EXPECT_FALSE(table.Shown(input().ChooseState)) << "the marker came into the new game";
    // Nor does it come onto the Chinese chess board when the player changes
    // game.
    place(4, 4);
    choose(6, 6);
    table.Start(GameType::CnChess, GameModel::Double);
    EXPECT_FALSE(table.Shown(input().ChooseState)) << "the marker came into the other game";
}

TEST_F(GomokuInput, TheRingOfAFiveStaysWithItsGame) {
    // Black makes five on row 0 (x = 0..4), White plays on row 5.
    const auto place = [this](int x, int y) {
        table.Press(table.CanvasOf(x, y));
        table.Release(table.CanvasOf(x, y));
        input().OnClickedSure();
    };
    const auto ringed = [this](int x, int y) {
        // An empty cell counts as not ringed, as does a stone without a "hit" child.
        const BlockTile* piece = table.Cell(x, y)->mBlockTile.Get();
        const platform::Object* hit = piece != nullptr ? piece->GetObject().Find("hit") : nullptr;
        return hit != nullptr && hit->ActiveSelf();
    };
    for (int x = 0; x < 5; ++x) {
        place(x, 0);
        // Turns alternate, so White answers each black stone but the fifth, which ends the game.
        // That makes 5 + 4 = 9 stones on the board.
        if (x < 4) {
            place(x, 5);
        }
    }
    int rings = 0;
    for (int x = 0; x < 5; ++x) {
        rings += ringed(x, 0) ? 1 : 0;
    }
    ASSERT_GE(rings, 4) << "the five is ringed";
    EXPECT_FALSE(ringed(0, 5));
    // The next game's stones come from the same pool: none brings a ring.
    table.logic->EnterGame(GameModel::Double, 0);
    // Nine stones again, as many as the last game used, so that its pooled views come back into
    // play. Even i is Black on row 7 and odd i is White on row 8; the gaps between stones of a
    // colour keep a new five, and so a true ring, from forming.
    for (int i = 0; i < 9; ++i) {
        place(i, 7 + i % 2);
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(ringed(i, 7 + i % 2)) << i;
    }
}

// Stands outside the fixture because SetUp there would already have started a two-player game. The
// colour has to be set before Start, which enters the game and lets it settle.
TEST(GomokuInputAI, NothingIsPlacedOnTheComputersTurn) {
    BoardTable table;
    table.logic->PlayerBlack(false);  // the computer plays Black and opens
    table.Start(GameType::Gomoku, GameModel::AI);
    ChessOperateManager& input = table.Input();
    ASSERT_EQ(input.PlayerChess, ChessType::White);
    ASSERT_EQ(table.logic->CurChessTurn(), ChessType::Black);
    const GameStage stage = table.logic->GameState();
    // Either stage would let a player move, so the refusal below comes from whose turn it is and
    // not from the Wait stage.
    ASSERT_TRUE(stage == GameStage::Start || stage == GameStage::During);
    table.Press(table.CanvasOf(4, 4));
    EXPECT_FALSE(input.tempChess);
    EXPECT_FALSE(table.Shown(input.ObjCross));
    EXPECT_FALSE(table.Shown(input.ChooseState));
    // The press is answered, not lost: the waiting hint (and the thinking
    // sign's pulse, ThinkingPressTest).
    EXPECT_EQ(table.hints, std::vector<std::string>{std::to_string(HintService::kWaitHint)});
}

TEST_F(GomokuInput, TheHintMarkerAndTheNumberedPuzzleMarkers) {
    platform::Object* cell = &table.Cell(8, 3)->GetObject();
    input().SetTipPos(cell);
    ASSERT_TRUE(table.Shown(input().TipPos));
    EXPECT_NEAR(input().TipPos->GetTransform().Position().x, cell->GetTransform().Position().x,
                1e-3);
    // A press takes the hint marker away.
    table.Press(table.CanvasOf(1, 1));
    EXPECT_FALSE(table.Shown(input().TipPos));
    table.Release(table.CanvasOf(1, 1));

    const auto stepOf = [](platform::Object* marker) {
        // The number sits in the marker's second child, under "step"; the first child is the part
        // that must be hidden on a numbered marker.
        return marker->Child(1)->Find("step")->GetComponent<platform::Text>()->GetText();
    };
    for (int i = 0; i < 3; ++i) {
        input().SetLevelTips(&table.Cell(i, 10)->GetObject());
    }
    ASSERT_EQ(input().TipLevelPosPool.size(), 3U);
    platform::Object* third = input().TipLevelPosPool[2].Get();
    // The number is the count of calls since the last clear, so the third call shows 3.
    EXPECT_EQ(stepOf(third), "3");
    EXPECT_FALSE(third->Child(0)->ActiveSelf());
    EXPECT_TRUE(third->Child(1)->ActiveSelf());
    input().ClearLevelTips();
    EXPECT_FALSE(third->ActiveSelf());
    // Clearing hides the markers but keeps them in the pool. The count must return to 0, or the
    // next marker would be numbered 4 and the pool would grow.
    EXPECT_EQ(input().tipsCount, 0);
    for (int i = 0; i < 3; ++i) {
        input().SetLevelTips(&table.Cell(14 - i, 0)->GetObject());
    }
    // The third marker made earlier shows the number 3 again, at the new cell.
    EXPECT_EQ(input().TipLevelPosPool.size(), 3U);
    EXPECT_EQ(input().TipLevelPosPool[2].Get(), third);
    EXPECT_TRUE(third->ActiveSelf());
    EXPECT_EQ(stepOf(third), "3");
    // The third call passes column 14 - 2 = 12, so a reused marker must have moved there from its
    // old cell (2, 10).
    EXPECT_NEAR(third->GetTransform().Position().x, table.Cell(12, 0)->GetTransform().Position().x,
                1e-3);
}

}  // namespace
}  // namespace qipan
