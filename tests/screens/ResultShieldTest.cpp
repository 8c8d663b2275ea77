// The result screens take every tap from the moment they show: while the
// result picture (or, for a puzzle, nothing yet) stands over the board and
// the buttons are still hidden, a tap on the game screen's Back button
// neither leaves the game nor asks to.
#include <gtest/gtest.h>

#include <string>

#include "screens/SettlementInfo.h"
#include "screens/UIManager.h"
#include "support/HeadlessAppTest.h"

namespace qipan {
namespace {

struct ResultCase {
    const char* screen;
    GameModel model;
    std::uint32_t index;  // computer strength or level id
};

class ResultShield : public test::HeadlessAppTest,
                     public ::testing::WithParamInterface<ResultCase> {
protected:
    void SetUp() override {
        StartApp(platform::SystemLanguage::English,
                 std::string("result-shield-") + GetParam().screen);
        Tap("StartUI/Grid/Gmoke", 1.2);
        Tap("MenuUI/Grid/AI", 1.0);
        Tap("ModelAIUI/CenterSize/startGame", 2.5);
    }
};

TEST_P(ResultShield, TheGameScreenUnderItTakesNoTap) {
    UIManager& screens = UIManager::Instance();
    ASSERT_TRUE(screens.IsTheUIShowing("GameUI"));
    SettlementInfo info;
    info.model = GetParam().model;
    info.Result = GameResult::Win;
    info.ModelLevelIndex = GetParam().index;
    info.UseTime = 30;
    info.Step = 6;
    screens.ShowGameUI(GetParam().screen, {info});
    Step(0.3);
    ASSERT_TRUE(screens.IsTheUIShowing(GetParam().screen));
    const auto back = app->Driver().CentreOf("GameUI/TopBtn/Close");
    ASSERT_TRUE(back.has_value());
    // What a finger there touches belongs to the result screen.
    const platform::Object* hit = app->Pointers().HitTest(back->first, back->second);
    ASSERT_NE(hit, nullptr);
    const platform::Object* root = screens.GetView(GetParam().screen);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(hit == root || hit->IsChildOf(*root)) << hit->Path();
    Tap("GameUI/TopBtn/Close", 0.5);
    EXPECT_TRUE(screens.IsTheUIShowing("GameUI"));
    EXPECT_TRUE(screens.IsTheUIShowing(GetParam().screen));
    EXPECT_FALSE(screens.IsTheUIShowing("HintMessageBoxUI"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultShield,
                         ::testing::Values(ResultCase{"GameOverUI", GameModel::AI, 1},
                                           ResultCase{"SettlementUI", GameModel::Level, 10001}),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace qipan
