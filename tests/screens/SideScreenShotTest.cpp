// The screens that no menu opens (the star result SettlementUI, the message
// box HintMessageBoxUI and the plain panel BlackItemUI) and outcomes of the
// result screen GameOverUI that a short script does not reach, shown in the
// whole application off screen in both languages. The pictures are written to
// screenshots/screens/<en|zh>/ in the build folder for a person to look at;
// each is checked to show its panel over the dimmed screen.
#include <gtest/gtest.h>

#include <string>

#include "screens/HintManager.h"
#include "screens/SettlementInfo.h"
#include "screens/UIManager.h"
#include "support/HeadlessAppTest.h"

namespace qipan {
namespace {

using platform::Vector2;

struct Language {
    const char* folder;
    platform::SystemLanguage system;
};

constexpr Language kLanguages[] = {{"en", platform::SystemLanguage::English},
                                   {"zh", platform::SystemLanguage::Chinese}};

class SideScreenShot : public test::HeadlessAppTest,
                       public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        StartApp(GetParam().system,
                 std::string("side-screens-") + GetParam().folder + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // The frame now, saved as screenshots/screens/<language>/<name>.png.
    platform::PngImage Shot(const std::string& name) {
        return HeadlessAppTest::Shot(std::filesystem::path("screens") / GetParam().folder /
                                     (name + ".png"));
    }
    // The screen behind is dimmed at the corner, the panel is light paper
    // at `panel` (canvas point, y up).
    static void ExpectPanelOverDim(const platform::PngImage& image, Vector2 panel) {
        ASSERT_EQ(image.width, 720);
        ASSERT_EQ(image.height, 1280);
        EXPECT_LT(Brightness(At(image, {10.0F, 10.0F})), 120);
        EXPECT_GT(Brightness(At(image, panel)), 200);
    }
};

TEST_P(SideScreenShot, SettlementUIShowsStarsForAWonLevel) {
    SettlementInfo info;
    info.ModelLevelIndex = 10001;
    info.model = GameModel::Level;
    info.Result = GameResult::Win;
    info.UseTime = 75;
    info.Step = 12;
    info.Star = 2;
    UIManager::Instance().ShowGameUI("SettlementUI", {info});
    // The card of a finished puzzle comes up after a moment.
    Step(1.5);
    ASSERT_TRUE(UIManager::Instance().IsTheUIShowing("SettlementUI"));
    ExpectPanelOverDim(Shot("SettlementUI-win"), {360.0F, 560.0F});
}

TEST_P(SideScreenShot, SettlementUINamesTheWinnerOfATwoPlayerGame) {
    SettlementInfo info;
    info.ModelLevelIndex = 0;
    info.model = GameModel::Double;
    info.Result = GameResult::Win;
    info.Winner = ChessType::White;
    info.UseTime = 3725;
    info.Step = 31;
    UIManager::Instance().ShowGameUI("SettlementUI", {info});
    Step(0.5);
    ExpectPanelOverDim(Shot("SettlementUI-two"), {360.0F, 560.0F});
}

TEST_P(SideScreenShot, GameOverUIShowsTheRecordAfterALossToTheComputer) {
    SettlementInfo info;
    info.ModelLevelIndex = 1;
    info.model = GameModel::AI;
    info.Result = GameResult::Lose;
    info.Winner = ChessType::White;
    UIManager::Instance().ShowGameUI("GameOverUI", {info});
    Step(2.5);
    ASSERT_TRUE(UIManager::Instance().IsTheUIShowing("GameOverUI"));
    // The record card (wins and win rate), left of its first figure.
    ExpectPanelOverDim(Shot("GameOverUI-lose"), {150.0F, 726.0F});
}

TEST_P(SideScreenShot, GameOverUIShowsRedsWinInChineseChess) {
    // No game is chosen yet: the result screen reads the game as Chinese chess.
    SettlementInfo info;
    info.model = GameModel::Double;
    info.Result = GameResult::Win;
    info.Winner = ChessType::Black;
    info.UseTime = 754;
    info.Step = 41;
    UIManager::Instance().ShowGameUI("GameOverUI", {info});
    Step(2.5);
    // The time and moves card, left of the time.
    ExpectPanelOverDim(Shot("GameOverUI-red"), {150.0F, 726.0F});
}

TEST_P(SideScreenShot, MessageBoxesOfBothLayouts) {
    HintManager::Instance().ShowMessageBox(MessageBoxType::YesAndNo, 0, 17, {}, {}, 15, 16);
    Step(0.5);
    ASSERT_TRUE(UIManager::Instance().IsTheUIShowing("HintMessageBoxUI"));
    ExpectPanelOverDim(Shot("HintMessageBoxUI"), {100.0F, 560.0F});
    HintManager::Instance().ShowMessageBox(MessageBoxType::Yes, 0, 26, {}, {}, 27, 16);
    Step(0.5);
    ExpectPanelOverDim(Shot("HintMessageBoxUI-yes"), {100.0F, 560.0F});
}

TEST_P(SideScreenShot, BlackItemUIDimsTheScreen) {
    const platform::PngImage before = Shot("BlackItemUI-before");
    UIManager::Instance().ShowGameUI("BlackItemUI");
    Step(0.5);
    ASSERT_TRUE(UIManager::Instance().IsTheUIShowing("BlackItemUI"));
    const platform::PngImage after = Shot("BlackItemUI");
    const Vector2 middle{360.0F, 640.0F};
    EXPECT_LT(Brightness(At(after, middle)) + 60, Brightness(At(before, middle)));
}

INSTANTIATE_TEST_SUITE_P(Languages, SideScreenShot, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.folder);
                         });

}  // namespace
}  // namespace qipan
