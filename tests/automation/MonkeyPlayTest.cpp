// A random player on the whole application: from a fixed seed it taps
// whatever a person could tap (the visible, uncovered controls of the
// showing screens), plays on the board, presses Escape, Back and now and
// then the desktop keys, types short or long junk into text fields and
// waits, long enough at times for the computer's moves and the timers.
// After every step the application must still show a screen and have
// logged no error but the known ones, and its stored progress must still
// open.
//
// `make test` plays a few short sessions, sessions that begin on a puzzle,
// and sessions that together must reach every screen of the screen registry
// (MonkeyScreens). By hand, for longer:
//   QIPAN_MONKEY_SEEDS=first-last  the seeds to play (shared out among the
//                                  four test instances by seed % 4)
//   QIPAN_MONKEY_STEPS=n           steps per seed
//   QIPAN_MONKEY_TRACE=1           each step to standard error as it is taken
//                                  (what led to a crash)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame/GlobalConst.h"
#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "data/PlayerData.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/system/DataFolder.h"
#include "platform/ui/InputField.h"
#include "screens/UIManager.h"
#include "screens/UIManager_GetUIClass.h"
#include "support/HeadlessAppTest.h"
#include "support/LogRecorder.h"

namespace qipan {
namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    return end != nullptr && *end == '\0' ? value : fallback;
}

// Error lines the application is known to log: the level editor logs a save
// with an empty step or time input as an error, and a Chinese chess game's
// end is logged with its end code as an error line. (Every screen of the
// screen factory is built, so none reports a missing class.)
bool Expected(const std::string& line) {
    return line == "步数为空" || line == "时间为空" || line.rfind("游戏结束码：", 0) == 0;
}

class MonkeyPlay : public test::HeadlessAppTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        runner_.reset();
        HeadlessAppTest::TearDown();
    }

    // The seeds this instance plays: its own by default, else its share of
    // QIPAN_MONKEY_SEEDS.
    std::vector<std::uint64_t> Seeds() const {
        const auto instance = static_cast<std::uint64_t>(GetParam());
        const char* range = std::getenv("QIPAN_MONKEY_SEEDS");
        if (range == nullptr || *range == '\0') {
            return {instance};
        }
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        char dash = 0;
        std::istringstream in(range);
        in >> first >> dash >> last;
        std::vector<std::uint64_t> seeds;
        for (std::uint64_t seed = first; in && dash == '-' && seed <= last; ++seed) {
            if (seed % 4 == instance % 4) {
                seeds.push_back(seed);
            }
        }
        return seeds;
    }

    // Steps per screen of one session; `opening` (scenario lines) is played
    // first, as a player who went there on purpose.
    std::map<std::string, int> Play(std::uint64_t seed, std::uint64_t steps,
                                    const std::string& opening = {}) {
        const auto language = seed % 2 == 0 ? platform::SystemLanguage::English
                                            : platform::SystemLanguage::ChineseSimplified;
        runner_.reset();
        if (app) {
            HeadlessAppTest::TearDown();
        }
        // Every fourth session is one of the level editor, and one in four
        // plays on a phone host that answers yes (the rating and more-games
        // buttons show, videos and ads are ready).
        const bool editor = seed % 4 == 0;
        StartApp(language, "monkey-seed-" + std::to_string(seed), editor);
        runner_ = std::make_unique<ScenarioRunner>(*app, quiet_);
        if (seed % 4 == 2) {
            for (const ScenarioCommand& command : ScenarioScript::Parse("host on")) {
                if (auto failure = runner_->Execute(command)) {
                    ADD_FAILURE() << "host on: " << *failure;
                    return {};
                }
            }
        }
        std::mt19937_64 random(seed);
        const bool trace = std::getenv("QIPAN_MONKEY_TRACE") != nullptr;
        test::LogRecorder log;
        std::size_t errorsSeen = 0;
        std::deque<std::string> history;
        std::map<std::string, int> visits;
        std::map<std::string, std::uint64_t> firstStep;
        for (const ScenarioCommand& command : ScenarioScript::Parse(opening)) {
            if (auto failure = runner_->Execute(command)) {
                ADD_FAILURE() << command.source << ": " << *failure;
                return visits;
            }
        }
        for (std::uint64_t step = 0; step < steps; ++step) {
            const std::string line = NextCommand(random);
            history.push_back(line);
            if (history.size() > 40) {
                history.pop_front();
            }
            if (trace) {
                std::cerr << "monkey " << seed << ' ' << step << ": " << line << std::endl;
            }
            for (const ScenarioCommand& command : ScenarioScript::Parse(line)) {
                // A refused command (a cell off the board, a field that took
                // no focus) is a player's miss, not a fault.
                (void)runner_->Execute(command);
            }
            const auto where = [&] {
                std::string text = "seed " + std::to_string(seed) + ", step " +
                                   std::to_string(step) + "; the last steps:\n";
                for (const std::string& h : history) {
                    text += "  " + h + "\n";
                }
                return text;
            };
            for (const std::string& screen : UIManager::Instance().ShowingViews()) {
                if (++visits[screen] == 1) {
                    firstStep[screen] = step;
                }
            }
            if (UIManager::Instance().ShowingViews().empty()) {
                ADD_FAILURE() << "no screen is showing, " << where();
                return visits;
            }
            const std::vector<std::string> errors = log.Lines(platform::LogType::Error);
            for (; errorsSeen < errors.size(); ++errorsSeen) {
                if (!Expected(errors[errorsSeen])) {
                    ADD_FAILURE() << "error \"" << errors[errorsSeen] << "\", " << where();
                    return visits;
                }
            }
            if (step % 200 == 199 || step + 1 == steps) {
                // Its own verdict: an earlier session's failure does not
                // end this one.
                if (!StoreOpens()) {
                    ADD_FAILURE() << where();
                    return visits;
                }
            }
        }
        // Where the session went: steps per screen and the step that first
        // showed it (to see that it reached the games, and how soon).
        std::cout << "monkey seed " << seed << " steps per screen (first step):";
        for (const auto& [screen, count] : visits) {
            std::cout << ' ' << screen << '=' << count << " (" << firstStep[screen] << ')';
        }
        std::cout << std::endl;
        return visits;
    }

    // The stored progress opens from its file as at the next start; each
    // finding is a failure of its own.
    static bool StoreOpens() {
        PlayerData* data = PlayerData::Instance();
        if (data == nullptr) {
            ADD_FAILURE() << "no player data";
            return false;
        }
        platform::PreferencesStore again(platform::DataFolder::Path() /
                                         platform::PreferencesStore::kFileName);
        const bool inMemory = data->Store().InMemory();
        const bool againInMemory = again.InMemory();
        const bool setAside = again.SetAsidePath().has_value();
        EXPECT_FALSE(inMemory) << "the store runs in memory";
        EXPECT_FALSE(againInMemory) << "the store does not open again";
        EXPECT_FALSE(setAside) << "the store was set aside as damaged";
        return !inMemory && !againInMemory && !setAside;
    }

    // One step of the random player, as a scenario line.
    std::string NextCommand(std::mt19937_64& random) const {
        const auto below = [&](std::uint64_t n) { return n == 0 ? 0 : random() % n; };
        const std::vector<std::string> controls = runner_->TappableControls();
        const bool onBoard = (UIManager::Instance().IsTheUIShowing("GameUI") ||
                              UIManager::Instance().IsTheUIShowing("EditorLevelUI")) &&
                             GameDrawManager::Instance() != nullptr;
        const std::uint64_t roll = below(100);
        // On the game screen, most steps are moves on the board; the next
        // fifth taps its controls (back, restart, moves, undo, hint...).
        if (onBoard && roll < 60) {
            return BoardCommand(random);
        }
        if ((onBoard ? roll < 80 : roll < 75) && !controls.empty()) {
            const std::string& path = controls[below(controls.size())];
            platform::Object* control = ResolveView(path);
            // Quoted: a path may hold spaces ("Scroll View" of the level list).
            const std::string quoted = "\"" + path + "\"";
            if (control != nullptr && control->GetComponent<platform::InputField>() != nullptr &&
                below(4) != 0) {
                return "type " + quoted + " \"" + JunkText(random) + "\"";
            }
            return "tap " + quoted;
        }
        if (roll < 83) {
            // Mostly the keys that leave a screen; now and then the desktop's
            // other keys (the key help, hint, take-back, new game, the board
            // cursor).
            static const std::vector<std::string> others{"f1", "?",    "h",    "ctrl+z", "ctrl+n",
                                                         "up", "down", "left", "right",  "enter"};
            switch (below(4)) {
                case 0:
                    return "key back";
                case 1:
                    return "key " + others[below(others.size())];
                default:
                    return "key escape";
            }
        }
        if (roll < 95) {
            return "wait " + std::to_string(static_cast<double>(below(60)) / 60.0);
        }
        // Now and then minutes, for the slow timers.
        return "wait " + std::to_string(below(10) == 0 ? 60 + below(120) : 1 + below(25));
    }

    // A move on the board: a tap or (Gomoku) a drag onto a random cell, the
    // Gomoku confirm, or the hint's move.
    static std::string BoardCommand(std::mt19937_64& random) {
        const auto below = [&](std::uint64_t n) { return n == 0 ? 0 : random() % n; };

        const std::string cell = std::to_string(below(GlobalConst::GLOBAL_MAP_WIDTH)) + " " +
                                 std::to_string(below(GlobalConst::GLOBAL_MAP_HIGHT));
        const ChessOperateManager* input = ChessOperateManager::Instance();
        const bool gesture = input != nullptr && input->FingerItem.Get() != nullptr;
        switch (below(5)) {
            case 4:
                // The hint's move: games reach their end and result screens.
                return "play-tip";
            case 0:
                return gesture ? "drag-cell " + cell : "tap-cell " + cell;
            case 1:
                return "confirm";
            default:
                return "tap-cell " + cell;
        }
    }

    static platform::Object* ResolveView(const std::string& path) {
        const std::size_t slash = path.find('/');
        platform::Object* view = UIManager::Instance().GetView(path.substr(0, slash));
        if (view == nullptr || slash == std::string::npos) {
            return view;
        }
        return view->Find(path.substr(slash + 1));
    }

    // What a player might type: numbers in and out of range, signs, letters,
    // other scripts, nothing, and long runs.
    static std::string JunkText(std::mt19937_64& random) {
        static const std::vector<std::string> pieces{
            "0",  "1", "7", "9", "-",  "+",     "a",          "Z",  "x",
            "中", "é", ".", " ", "00", "65535", "2147483647", "-1", "99999999999999999999"};
        std::string text;
        const std::uint64_t length = random() % 8 == 0 ? 40 + random() % 60 : random() % 6;
        for (std::uint64_t i = 0; i < length; ++i) {
            text += pieces[random() % pieces.size()];
        }
        return text;
    }

    std::ostringstream quiet_;
    std::unique_ptr<ScenarioRunner> runner_;
};

// The random player without seed instances, for sessions of its own.
class MonkeyPuzzles : public MonkeyPlay {};

TEST_P(MonkeyPlay, RandomSessionKeepsTheApplicationSound) {
    const std::uint64_t steps = EnvNumber("QIPAN_MONKEY_STEPS", 60);
    const std::vector<std::uint64_t> seeds = Seeds();
    for (const std::uint64_t seed : seeds) {
        std::cout << "monkey seed " << seed << ", " << steps << " steps" << std::endl;
        Play(seed, steps);
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, ::testing::Values(1, 2, 3, 4));

// Sessions that begin on a puzzle, two per game: the random player plays it
// to its star card (won or lost) and finds its way back to the level list.
TEST_F(MonkeyPuzzles, ReachesTheLevelListAndTheStarCard) {
    const std::uint64_t steps = EnvNumber("QIPAN_MONKEY_STEPS", 150);
    std::map<std::string, int> total;
    // Each session opens the list and its first level; from there on the
    // random player plays, leaves, and wanders as it likes. (Seeds that are
    // multiples of four would start the level editor.)
    const std::string level =
        "tap \"SmallLevelUI/Content/mask/Scroll View/Viewport/Content/10001/RTCenter/bg\"\n";
    const std::vector<std::pair<std::uint64_t, std::string>> sessions{
        {101, "tap StartUI/Grid/Gmoke\ntap MenuUI/Grid/Level\n" + level},
        {102, "tap StartUI/Grid/CnChess\ntap CCMenuUI/Grid/Level\n" + level},
        {103, "tap StartUI/Grid/Gmoke\ntap MenuUI/Grid/Level\n" + level},
        {105, "tap StartUI/Grid/CnChess\ntap CCMenuUI/Grid/Level\n" + level}};
    for (const auto& [seed, opening] : sessions) {
        for (const auto& [screen, count] : Play(seed, steps, opening)) {
            total[screen] += count;
        }
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_GT(total["SmallLevelUI"], 0);
    EXPECT_GT(total["SettlementUI"], 0);
}

// The screens of the registry that no control opens: the diagnostic screen,
// the plain panel, and the two level screens the level list stands in for.
// Every other screen of the registry must be reached by the random player.
const std::set<std::string, std::less<>>& OpenedByNoControl() {
    static const std::set<std::string, std::less<>> names{"TestUI", "BlackItemUI", "BigLevelUI",
                                                          "LevelUI"};
    return names;
}

// The random player on its own, from the start screen: sessions in each
// form (plain, on a phone host that answers yes, the level editor) reach
// every screen the registry holds, a screen added later included. The first
// sessions are chosen to reach them all in few steps; should a change of the
// screens lead the walk elsewhere, further seeds are played (at most 20
// sessions more) and the seeds that were needed are told, to be put first.
class MonkeyScreens : public MonkeyPlay {
protected:
    // The registry's screens not reached yet (those no control opens aside).
    static std::vector<std::string> Missing(const std::vector<std::string>& registry,
                                            const std::map<std::string, int>& total) {
        std::vector<std::string> missing;
        for (const std::string& name : registry) {
            if (OpenedByNoControl().count(name) == 0 && total.count(name) == 0) {
                missing.push_back(name);
            }
        }
        return missing;
    }
};

TEST_F(MonkeyScreens, ReachesEveryScreenOfTheRegistry) {
    // Seed and steps: seeds that are multiples of four open the level editor,
    // those of remainder two play on the answering host. Seed 30 (English,
    // the answering host) reaches a game's result screen at its step 162 and
    // the rating prompt at 190; seed 3 (Chinese) opens the key help at once;
    // seed 32 is the level editor.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> sessions{{30, 220}, {3, 60}, {32, 20}};
    constexpr std::size_t kChosen = 3;
    for (std::uint64_t seed = 62; seed < 82; ++seed) {
        sessions.emplace_back(seed, 400);
    }
    std::map<std::string, int> total;
    std::vector<std::string> registry;
    std::string played;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const auto [seed, steps] = sessions[i];
        if (i >= kChosen && !registry.empty() && Missing(registry, total).empty()) {
            break;
        }
        for (const auto& [screen, count] : Play(seed, steps)) {
            total[screen] += count;
        }
        if (HasFailure()) {
            return;
        }
        played += ' ' + std::to_string(seed);
        if (registry.empty()) {
            for (const auto& entry : UIManager::Instance().Factory()->Table()) {
                registry.push_back(entry.name);
            }
        }
    }
    ASSERT_FALSE(registry.empty());
    std::cout << "monkey screens: seeds" << played << std::endl;
    for (const std::string& name : Missing(registry, total)) {
        ADD_FAILURE() << name << " was never reached (seeds" << played << ")";
    }
    for (const std::string& name : OpenedByNoControl()) {
        EXPECT_NE(std::find(registry.begin(), registry.end(), name), registry.end())
            << name << " is no screen of the registry";
        // A control that opens it now: it belongs among the screens reached.
        EXPECT_EQ(total[name], 0) << name << " was reached, though it is listed as opened by "
                                  << "no control";
    }
}

}  // namespace
}  // namespace qipan
