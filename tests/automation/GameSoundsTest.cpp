// What a player hears in one game against the computer: the music from the
// start, a click before every button's action, the game's entry, a knock
// per stone that names the side to move next, and the win at the end; read
// from the null output the whole application plays on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"
#include "support/HeadlessAppTest.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

class GameSounds : public test::HeadlessAppTest {
protected:
    // A data folder per test: ctest runs the tests of this suite side by side.
    void SetUp() override {
        StartApp(platform::SystemLanguage::English,
                 std::string("game-sounds-") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    void Play(const std::string& script) {
        ScenarioRunner runner(*app, out);
        for (const ScenarioCommand& command : ScenarioScript::Parse(script)) {
            const auto failure = runner.Execute(command);
            ASSERT_EQ(failure, std::nullopt) << command.source << ": " << *failure;
        }
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& played : app->Audio().History()) {
            names.push_back(played.clip);
        }
        return names;
    }
    std::ostringstream out;
};

TEST_F(GameSounds, AGomokuGameAgainstTheComputerInOrder) {
    Play(
        "tap StartUI/Grid/Gmoke\n"
        "wait 0.5\n"
        "tap MenuUI/Grid/AI\n"
        "wait 0.5\n"
        "tap ModelAIUI/CenterSize/startGame\n"
        "until-showing GameOverUI 120 play-tip\n"
        "wait 2.5\n"
        "tap GameOverUI/Root/Btn/AIModel/Sure\n");
    const auto& history = app->Audio().History();
    const std::vector<std::string> names = Played();
    ASSERT_GE(names.size(), 12U);
    // The music first, looped, at start-up.
    EXPECT_EQ(names[0], "GameBgm");
    EXPECT_TRUE(history[0].settings.loop);
    EXPECT_LT(history[0].startedAt, 0.1);
    // Three buttons to the game, each with its click, then the game opens.
    EXPECT_THAT(std::vector<std::string>(names.begin() + 1, names.begin() + 5),
                ElementsAre("ClickNormalBtn", "ClickNormalBtn", "ClickNormalBtn", "GameEnter"));
    // The moves: the player's input on the board, the knock that passes the
    // turn to White, then the computer's stone passing it back to Black.
    // Black moves first and wins with the last stone. (The tip button's
    // clicks are left out: one that follows another within 0.1 s is dropped.)
    const auto win = std::find(names.begin(), names.end(), "GameWin");
    ASSERT_NE(win, names.end());
    std::vector<std::string> moves;
    for (auto it = names.begin() + 5; it != win; ++it) {
        if (*it != "ClickNormalBtn") {
            moves.push_back(*it);
        }
    }
    ASSERT_GE(moves.size(), 3U * 4U + 2U);  // five in a row need Black's fifth stone
    ASSERT_EQ(moves.size() % 3, 2U);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const char* expected[] = {"GameTurn", "GameTurnWhite", "GameTurnBlack"};
        EXPECT_EQ(moves[i], expected[i % 3]) << i;
    }
    // The win, then the result screen's button.
    EXPECT_THAT(std::vector<std::string>(win, names.end()),
                ElementsAre("GameWin", "ClickNormalBtn"));
    // Effects at full volume, once each; the music alone loops.
    for (std::size_t i = 1; i < history.size(); ++i) {
        EXPECT_FLOAT_EQ(history[i].settings.volume, 1.0F) << names[i];
        EXPECT_FALSE(history[i].settings.loop) << names[i];
        EXPECT_GE(history[i].startedAt, history[i - 1].startedAt) << names[i];
    }
}

TEST_F(GameSounds, SwitchedOffAtTheLastRunNothingPlays) {
    Play("set-pref LOCAL_KEY_MUSIC 0.0\n");
    // The next start on the same data folder reads the switch.
    UIManager::ReleaseInstance();
    HintManager::ReleaseInstance();
    app.reset();
    Scheduler::Instance().Clear();
    AppOptions options;
    options.language = platform::SystemLanguage::English;
    options.chooseGame = true;
    app = std::make_unique<HeadlessApp>(std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "assets",
                                        options);
    Step(0.5);
    Play(
        "tap StartUI/Grid/Gmoke\n"
        "tap MenuUI/Grid/Double\n"
        "expect-showing GameUI\n");
    EXPECT_TRUE(app->Audio().History().empty());
}

}  // namespace
}  // namespace qipan
