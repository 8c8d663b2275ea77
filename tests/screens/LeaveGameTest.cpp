// Leaving a game keeps its stored copy until the player has left: when the
// menu the game returns to cannot open, the game screen stays, the game goes
// on and is still kept (a quit then loses nothing); once the menu opens, the
// game is forgotten and the menu offers no Continue.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"
#include "game/GameLogic.h"
#include "screens/MenuUI.h"
#include "screens/UIManager.h"
#include "support/HeadlessAppTest.h"

namespace qipan {
namespace {

class LeaveGame : public test::HeadlessAppTest {
protected:
    void SetUp() override { StartApp(platform::SystemLanguage::English, "leave-game-kept"); }
    // Runs scenario lines; a failed line fails the test.
    void Play(const std::string& script) {
        ScenarioRunner runner(*app, out);
        for (const ScenarioCommand& command : ScenarioScript::Parse(script)) {
            ASSERT_EQ(runner.Execute(command), std::nullopt) << command.restText;
        }
    }
    static std::size_t SavedMoves() {
        const std::optional<SavedGame> saved = GameLogic::Instance()->GameToContinue();
        return saved ? saved->moves.size() : 0;
    }

    std::ostringstream out;
};

TEST_F(LeaveGame, AMenuThatCannotOpenLeavesTheGameKept) {
    Play(R"(tap StartUI/Grid/Gmoke
wait 1.2
tap MenuUI/Grid/Double
expect-showing GameUI
wait 2.2
tap-cell 7 7
confirm
tap-cell 8 8
confirm
wait 0.3
)");
    ASSERT_EQ(SavedMoves(), 2U);
    // The menu's screen is gone and this build cannot make it again.
    UIManager& screens = UIManager::Instance();
    screens.DestoryCommonUI("MenuUI");
    ASSERT_TRUE(screens.Factory()->SetMaker("MenuUI", {}));
    Step(0.1);
    Play("tap GameUI/TopBtn/Close\ntap HintMessageBoxUI/Root/Sure\nwait 0.5\n");
    EXPECT_TRUE(screens.IsTheUIShowing("GameUI"));
    EXPECT_FALSE(screens.IsTheUIShowing("MenuUI"));
    EXPECT_EQ(SavedMoves(), 2U) << "the game the player is still in was dropped";
    // The game goes on and its moves are still kept.
    Play("tap-cell 6 6\nconfirm\nwait 0.3\nexpect-cell 6 6 black\n");
    EXPECT_EQ(SavedMoves(), 3U);

    // With the menu back, leaving forgets the game before the menu shows.
    ASSERT_TRUE(screens.Factory()->SetMaker("MenuUI", [] { return std::make_unique<MenuUI>(); }));
    Play(R"(tap GameUI/TopBtn/Close
tap HintMessageBoxUI/Root/Sure
wait 0.5
expect-showing MenuUI
expect-not-visible MenuUI/Grid/Continue
)");
    EXPECT_EQ(SavedMoves(), 0U);
    EXPECT_FALSE(GameLogic::Instance()->HasSavedGame());
}

}  // namespace
}  // namespace qipan
