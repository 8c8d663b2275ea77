// The game screen laid out around the board of each game in the whole
// application: no part overlaps the board or another part, and every part
// stays on the screen. Gomoku has its title and sides above the board,
// Chinese chess (whose board reaches up to the top bar) below it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/GameDrawManager.h"
#include "screens/SettlementInfo.h"
#include "support/HeadlessAppTest.h"

namespace qipan {
namespace {

using platform::Rect;

// `upper` lies wholly above `lower` (world y grows upwards).
::testing::AssertionResult Above(const Rect& upper, const Rect& lower, const char* what) {
    if (upper.height <= 0.0F || lower.height <= 0.0F) {
        return ::testing::AssertionFailure() << what << ": a part has no rectangle";
    }
    if (upper.y + 0.5F < lower.YMax()) {
        return ::testing::AssertionFailure()
               << what << ": bottom " << upper.y << " below top " << lower.YMax();
    }
    return ::testing::AssertionSuccess();
}

class GameScreenLayout : public test::HeadlessAppTest {
protected:
    void SetUp() override {
        StartApp(platform::SystemLanguage::English,
                 std::string("layout-") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    static Rect Board() {
        GameDrawManager* board = GameDrawManager::Instance();
        platform::Object* picture = board != nullptr ? board->ChessesBGChild.Get() : nullptr;
        const platform::RectTransform* rect =
            picture != nullptr ? picture->GetRectTransform() : nullptr;
        return rect != nullptr ? rect->WorldRect() : Rect{};
    }
    // The visible buttons of the bottom row sit side by side on the screen.
    static void ExpectRowApart() {
        const Rect screen = RectOf("GameUI");
        std::vector<Rect> shown;
        for (const char* name : {"TakeBack", "Tip", "MoreOne", "Next", "NextDifficulty", "Jump"}) {
            platform::Object* button = UIManager::Instance().GetView("GameUI")->Find(
                std::string("CenterSize/Bottom/") + name);
            if (button != nullptr && button->ActiveInHierarchy()) {
                shown.push_back(button->GetRectTransform()->WorldRect());
            }
        }
        ASSERT_EQ(shown.size(), 2U);
        EXPECT_LE(shown[0].XMax(), shown[1].x);
        EXPECT_GE(shown[0].x, screen.x);
        EXPECT_LE(shown[1].XMax(), screen.XMax());
    }
    // The start banner shows over the middle of the board, in either game.
    static void ExpectBannerOverTheBoardsMiddle() {
        const Rect banner = RectOf("GameUI", "Start");
        const Rect board = Board();
        ASSERT_TRUE(UIManager::Instance().GetView("GameUI")->Find("Start")->ActiveSelf());
        EXPECT_NEAR(banner.Center().y, board.Center().y, 1.0F);
        EXPECT_NEAR(banner.Center().x, board.Center().x, 1.0F);
    }
};

TEST_F(GameScreenLayout, GomokuTitleAndSidesAboveTheBoardButtonsBelow) {
    Tap("StartUI/Grid/Gmoke", 1.1);
    Tap("MenuUI/Grid/AI");
    Tap("ModelAIUI/CenterSize/startGame", 0.3);
    const Rect board = Board();
    EXPECT_TRUE(Above(RectOf("GameUI", "TopBtn"), RectOf("GameUI", "CenterSize/TitleBG"), "bar"));
    EXPECT_TRUE(
        Above(RectOf("GameUI", "CenterSize/TitleBG"), RectOf("GameUI", "CenterSize/Top"), "title"));
    EXPECT_TRUE(Above(RectOf("GameUI", "CenterSize/Top"), board, "sides"));
    EXPECT_TRUE(Above(board, RectOf("GameUI", "CenterSize/Bottom"), "board"));
    EXPECT_GE(RectOf("GameUI", "CenterSize/Bottom").y, RectOf("GameUI").y) << "row on screen";
    ExpectRowApart();
    ExpectBannerOverTheBoardsMiddle();
    // The row sits in the middle of the band under the board, not on its edge.
    const Rect row = RectOf("GameUI", "CenterSize/Bottom");
    const float above = board.y - row.YMax();
    const float below = row.y - RectOf("GameUI").y;
    EXPECT_GT(above, 60.0F);
    EXPECT_LT(std::abs(above - below), 60.0F);
}

TEST_F(GameScreenLayout, ChineseChessTitleSidesAndButtonsUnderTheBoard) {
    Tap("StartUI/Grid/CnChess", 1.1);
    Tap("CCMenuUI/Grid/AI");
    Tap("ModelAIUI/CenterSize/startGame", 0.3);
    const Rect board = Board();
    EXPECT_TRUE(Above(RectOf("GameUI", "TopBtn"), board, "bar"));
    EXPECT_TRUE(Above(board, RectOf("GameUI", "CenterSize/TitleBG"), "board"));
    EXPECT_TRUE(
        Above(RectOf("GameUI", "CenterSize/TitleBG"), RectOf("GameUI", "CenterSize/Top"), "title"));
    EXPECT_TRUE(
        Above(RectOf("GameUI", "CenterSize/Top"), RectOf("GameUI", "CenterSize/Bottom"), "sides"));
    EXPECT_GE(RectOf("GameUI", "CenterSize/Bottom").y, RectOf("GameUI").y) << "row on screen";
    ExpectRowApart();
    ExpectBannerOverTheBoardsMiddle();
    // A red and a black general stand for the sides; the stones are hidden.
    platform::Object* root = UIManager::Instance().GetView("GameUI");
    EXPECT_TRUE(root->Find("CenterSize/Top/Player/Piece")->ActiveSelf());
    EXPECT_TRUE(root->Find("CenterSize/Top/oppPlayer/Piece")->ActiveSelf());
    EXPECT_FALSE(root->Find("CenterSize/Top/Player/PlayerChess_Black")->ActiveSelf());
}

// The result of a computer game, with why it ended, over the game screen:
// its Moves / Export row ends above the line under the board (Gomoku's rule,
// the strength's name under the Chinese chess board), with room between,
// and stays under the OK button.
struct ResultCase {
    const char* game;
    const char* menu;
    const char* line;
    GameEndReason end;
};

class ResultPanelLayout : public GameScreenLayout,
                          public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultPanelLayout, TheFilesRowClearsTheLineUnderTheBoard) {
    const ResultCase& c = GetParam();
    Tap(c.game, 1.1);
    Tap(c.menu);
    Tap("ModelAIUI/CenterSize/startGame", 0.3);
    SettlementInfo info;
    info.ModelLevelIndex = 1;
    info.model = GameModel::AI;
    info.Result = GameResult::Lose;
    info.Winner = ChessType::White;
    info.End = {c.end, ChessType::Black};
    UIManager::Instance().ShowGameUI("GameOverUI", {info});
    Step(2.5);
    ASSERT_TRUE(UIManager::Instance().GetView("GameOverUI")->Find("Root/Reason")->ActiveSelf());
    const Rect line = RectOf("GameUI", c.line);
    for (const char* button : {"Root/Btn/Files/Moves", "Root/Btn/Files/Export"}) {
        SCOPED_TRACE(button);
        const Rect files = RectOf("GameOverUI", button);
        EXPECT_TRUE(Above(files, line, "files row"));
        EXPECT_GE(files.y - line.YMax(), 12.0F);
        EXPECT_TRUE(Above(RectOf("GameOverUI", "Root/Btn/AIModel/Sure"), files, "OK"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, ResultPanelLayout,
    ::testing::Values(ResultCase{"StartUI/Grid/Gmoke", "MenuUI/Grid/AI", "CenterSize/RuleLabel",
                                 GameEndReason::FiveInARow},
                      ResultCase{"StartUI/Grid/CnChess", "CCMenuUI/Grid/AI",
                                 "CenterSize/TitleBG/Title", GameEndReason::Checkmate}),
    [](const ::testing::TestParamInfo<ResultCase>& info) {
        return std::string(info.param.end == GameEndReason::Checkmate ? "ChineseChess" : "Gomoku");
    });

// The replay of the move list lies over the game screen: its title card
// covers the top bar and its control panel the bottom row, so no edge of a
// game button shows beside them.
TEST_F(GameScreenLayout, TheReplayCoversTheGameScreensBarAndRow) {
    Tap("StartUI/Grid/CnChess", 1.1);
    Tap("CCMenuUI/Grid/Double");
    Step(2.2);
    Tap("GameUI/TopBtn/Moves", 0.5);
    app->Clipboard().SetText("3k5/R8/9/9/9/9/9/9/1R7/4K4 w - - 0 1");
    Tap("MoveListUI/Panel/Files/Paste", 0.5);
    ASSERT_TRUE(UIManager::Instance().GetView("MoveListUI")->Find("Replay")->ActiveInHierarchy());
    const struct {
        const char* cover;
        const char* covered;
    } cases[] = {
        {"Replay/Top", "TopBtn/Close"},
        {"Replay/Top", "TopBtn/Share"},
        {"Replay/Controls", "CenterSize/Bottom/TakeBack"},
        {"Replay/Controls", "CenterSize/Bottom/Tip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.covered);
        const Rect cover = RectOf("MoveListUI", c.cover);
        const Rect covered = RectOf("GameUI", c.covered);
        ASSERT_GT(covered.height, 0.0F);
        EXPECT_LE(cover.x, covered.x);
        EXPECT_GE(cover.XMax(), covered.XMax());
        EXPECT_LE(cover.y, covered.y);
        EXPECT_GE(cover.YMax(), covered.YMax());
    }
}

}  // namespace
}  // namespace qipan
