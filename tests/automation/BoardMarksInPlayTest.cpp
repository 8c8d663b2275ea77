// The board's marks as the whole application shows them while playing: the
// Gomoku chosen-cell frame leaves the stone once it is confirmed (against
// the computer and between two players), and the move list's replay of a
// Chinese chess game marks where the last move shown came from, as the live
// board does, and nothing at the start position. The pictures are saved
// under screenshots/marks/ for a person to look at.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "board/MapBGItem.h"
#include "support/HeadlessAppTest.h"

namespace qipan {
namespace {

using platform::Vector2Int;

class BoardMarksInPlay : public test::HeadlessAppTest {
protected:
    // Runs scenario lines; a failed line fails the test.
    void Play(const std::string& script) {
        ScenarioRunner runner(*app, out);
        for (const ScenarioCommand& command : ScenarioScript::Parse(script)) {
            ASSERT_EQ(runner.Execute(command), std::nullopt) << command.restText;
        }
    }
    // The points whose from-marker shows.
    static std::vector<Vector2Int> FromMarks() {
        std::vector<Vector2Int> points;
        for (const platform::WeakRef<LevelTile>& ref : GameDrawManager::Instance()->mapList) {
            const LevelTile* cell = ref.Get();
            const MapBGItem* bg = cell != nullptr ? cell->mMapTileBg.Get() : nullptr;
            const platform::Object* ring = bg != nullptr ? bg->lastPoint() : nullptr;
            if (ring != nullptr && ring->ActiveInHierarchy()) {
                points.push_back(cell->mMapData.IndexPos);
            }
        }
        return points;
    }
    static bool FrameShown() {
        const platform::Object* frame = ChessOperateManager::Instance()->ChooseState.Get();
        return frame != nullptr && frame->ActiveInHierarchy();
    }

    std::ostringstream out;
};

struct FrameCase {
    const char* name;
    const char* mode;  // the Gomoku menu's button
};

class ChosenFrame : public BoardMarksInPlay, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ChosenFrame, LeavesTheStoneOnceItIsConfirmed) {
    StartApp(platform::SystemLanguage::English, std::string("chosen-frame-") + GetParam().name);
    Play(std::string("tap StartUI/Grid/Gmoke\nwait 1.2\ntap MenuUI/Grid/") + GetParam().mode +
         "\nwait 1\n");
    if (std::string(GetParam().mode) == "AI") {
        Play("tap ModelAIUI/CenterSize/startGame\n");
    }
    Play("expect-showing GameUI\nwait 2.5\ntap-cell 7 7\n");
    EXPECT_TRUE(FrameShown()) << "the chosen point is framed";
    Play("confirm\nwait 0.1\nexpect-cell 7 7 black\n");
    EXPECT_FALSE(FrameShown()) << "the confirmed stone is framed";
    // The reply (the computer's, or the other player's) leaves it so too.
    if (std::string(GetParam().mode) == "AI") {
        Play("wait 3\nexpect-turn black\n");
    } else {
        Play("tap-cell 8 8\nconfirm\nwait 0.5\nexpect-cell 8 8 white\n");
    }
    EXPECT_FALSE(FrameShown());
    Shot(std::string("marks/gomoku-confirmed-") + GetParam().name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Modes, ChosenFrame,
                         ::testing::Values(FrameCase{"Computer", "AI"},
                                           FrameCase{"TwoPlayers", "Double"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardMarksInPlay, TheChessReplayMarksWhereTheLastMoveCameFrom) {
    StartApp(platform::SystemLanguage::English, "chess-replay-from");
    // Two players: the cannon 7,7 -> 4,7, then Black's horse 7,0 -> 6,2.
    Play(R"(tap StartUI/Grid/CnChess
wait 1.2
tap CCMenuUI/Grid/Double
expect-showing GameUI
wait 2.2
tap-cell 7 7
tap-cell 4 7
wait 0.7
tap-cell 7 0
tap-cell 6 2
wait 0.7
)");
    ASSERT_EQ(FromMarks(), (std::vector<Vector2Int>{{7, 0}}));
    Play(R"(tap GameUI/TopBtn/Moves
tap "MoveListUI/Panel/Scroll View/Viewport/Content/Move1"
wait 0.3
)");
    EXPECT_EQ(FromMarks(), (std::vector<Vector2Int>{{7, 7}})) << "the first move's";
    Shot("marks/chess-replay-move1.png");
    Play("tap MoveListUI/Replay/Controls/Next\nwait 0.3\n");
    EXPECT_EQ(FromMarks(), (std::vector<Vector2Int>{{7, 0}})) << "the second move's";
    Play("tap MoveListUI/Replay/Controls/First\nwait 0.3\n");
    EXPECT_TRUE(FromMarks().empty()) << "the start position has no last move";
    Shot("marks/chess-replay-start.png");
    Play("tap MoveListUI/Replay/Controls/Last\nwait 0.3\n");
    EXPECT_EQ(FromMarks(), (std::vector<Vector2Int>{{7, 0}}));
    // Back at the game from the first move: the live game's mark returns.
    Play(R"(tap MoveListUI/Replay/Controls/First
tap MoveListUI/Replay/Controls/Next
tap MoveListUI/Replay/Controls/List
tap MoveListUI/Panel/Close
expect-hidden MoveListUI
)");
    EXPECT_EQ(FromMarks(), (std::vector<Vector2Int>{{7, 0}}));
}

}  // namespace
}  // namespace qipan
