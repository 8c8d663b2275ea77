/*
 * Runs the application root alone, without the bootstrap, and follows its start-up, its state
 * changes and the order of work in a frame. Start-up happens in the first Frame(), so whatever it
 * depends on must be set before that call. States change each other while they are being entered,
 * so one call can pass through several; the lists "entered" and "shown" record that path for the
 * tests to compare.
 */
#include "app/Main.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CCMenuState.h"
#include "app/GameState.h"
#include "app/GlobalState.h"
#include "app/InitState.h"
#include "app/MenuState.h"
#include "app/frame/Loom.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/Scheduler.h"
#include "media/ResourceManager.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "support/FakeAssetSource.h"
#include "support/TempDataFolder.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

// The root on a driven clock. The screen presenter stands in for the screen
// manager: it records the screens shown, and the first show of "StartUI"
// makes the start screen's Chinese chess choice.
class MainTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scheduler outlives each test, so timers left by an earlier one are removed.
        Scheduler::Instance().Clear();
        root = scene.CreateObject("Main");
        main = root->AddComponent<Main>();
        // The built tables, which the start-up loads.
        ResourceManager::Instance()->SetAssetSource(std::make_shared<test::FakeAssetSource>());
        main->SetScreenPresenter([this](const std::string& screen) {
            shown.push_back(screen);
            // The change is made from inside the call that shows the screen, so it is nested in
            // the entry of the state that opened it.
            if (screen == "StartUI" && chooseChineseChess) {
                main->ChangeState(CCMenuState::StateName);
            }
        });
        main->GetStateMachine().SetEnterListener(
            [this](const State& state) { entered.emplace_back(state.GetName()); });
    }

    void Frame(double seconds = 0.0) {
        clock.Step(seconds);
        scene.Update();
    }

    // Declared first and so destroyed last: the folder is still there while the scene and its
    // components are torn down.
    test::TempDataFolder dataFolder;
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    platform::Object* root = nullptr;
    Main* main = nullptr;
    bool chooseChineseChess = true;
    std::vector<std::string> shown;
    std::vector<std::string> entered;
};

TEST_F(MainTest, StartUpRunsItsStepsInOrderOnTheFirstFrame) {
    EXPECT_TRUE(main->CompletedStartupSteps().empty());
    // Set to another value first, so that the 60 checked below must come from start-up.
    clock.SetTargetFrameRate(30);
    Frame();
    EXPECT_THAT(main->CompletedStartupSteps(),
                ElementsAre("SetTargetFrameRate", "ConfigManager.LoadConfig(Gomoku)",
                            "SoundManager.Initialize", "MessageCenter.Initialize",
                            "GameDrawManager.Initialize", "InitGameState", "ChangeState(InitState)",
                            "SetGlobalStateState(GlobalState)"));
    EXPECT_EQ(clock.TargetFrameRate(), 60);
    EXPECT_TRUE(MessageCenter::Instance().IsInitialized());
    main->Initialize();  // once only
    EXPECT_EQ(main->CompletedStartupSteps().size(), 8U);
}

// Entering InitState shows StartUI, whose choice enters CCMenuState, which shows its menu and goes
// on to GameState. Control then returns to InitState, which changes to GameState itself. That
// second entry is why the current and the previous state are both GameState.
TEST_F(MainTest, StartUpEndsIdleOnTheChineseChessMenu) {
    Frame();
    const StateMachine& machine = main->GetStateMachine();
    EXPECT_THAT(entered,
                ElementsAre("InitState", "CCMenuState", "GameState", "GameState", "GlobalState"));
    EXPECT_EQ(machine.CurrentState()->GetName(), "GameState");
    EXPECT_EQ(machine.PreviousState()->GetName(), "GameState");
    EXPECT_EQ(machine.GlobalState()->GetName(), "GlobalState");
    EXPECT_THAT(shown, ElementsAre("StartUI", "CCMenuUI"));
}

TEST_F(MainTest, EditorLevelOpensTheEditorInsteadOfTheStartScreen) {
    // Must be set before the first frame. StartUI is then not shown, no choice is made, and
    // GameState is entered once.
    main->isEditorLevel = true;
    Frame();
    EXPECT_THAT(shown, ElementsAre("EditorLevelUI"));
    EXPECT_THAT(entered, ElementsAre("InitState", "GameState", "GlobalState"));
}

TEST_F(MainTest, ChoosingGomokuPassesThroughTheMenuState) {
    Frame();
    // Forgets the screens from start-up, so the check below sees just the one this choice opens.
    shown.clear();
    EXPECT_TRUE(main->ChangeState(MenuState::StateName));
    const StateMachine& machine = main->GetStateMachine();
    EXPECT_EQ(machine.CurrentState()->GetName(), "GameState");
    // No frame passes in between: MenuState hands over to GameState within the same ChangeState
    // call.
    EXPECT_EQ(machine.PreviousState()->GetName(), "MenuState");
    EXPECT_THAT(shown, ElementsAre("MenuUI"));
}

// The clock moves 3.0 without an update and 0.5 with the first one, so start-up enters the state
// at 3.5.
TEST_F(MainTest, GlobalStateNotesTheGameTimeItWasEnteredAt) {
    clock.Step(3.0);
    Frame(0.5);
    auto global = std::dynamic_pointer_cast<GlobalState>(main->GetStateMachine().GlobalState());
    ASSERT_NE(global, nullptr);
    EXPECT_DOUBLE_EQ(global->currentTime, 3.5);
}

TEST_F(MainTest, StatesRegisterAndUnregisterInOrder) {
    Frame();
    StateMachine& machine = main->GetStateMachine();
    for (const char* name : {"InitState", "GlobalState", "MenuState", "CCMenuState", "GameState"}) {
        EXPECT_NE(machine.FindState(name), nullptr) << name;
    }
    // Takes out the states that start-up registered, which leaves the machine empty.
    main->UnInitGmaeState();
    EXPECT_EQ(machine.StateCount(), 0U);
}

// Records its Update into the journal.
class JournalState : public State {
public:
    // Keeps a reference, so the journal has to live as long as the state is updated.
    explicit JournalState(std::vector<std::string>& journal) : journal_(journal) {}
    void Update() override { journal_.push_back("state"); }

private:
    std::vector<std::string>& journal_;
};

// An object with a method for the scheduler to call, since OnScheduler is given an object and a
// member function. It has to outlive its timers' ticks.
class TickProbe {
public:
    explicit TickProbe(std::vector<std::string>& journal) : journal_(journal) {}
    void Tick() { journal_.push_back("scheduler"); }

private:
    std::vector<std::string>& journal_;
};

TEST_F(MainTest, EachFrameRunsSchedulerStateMachineLoomThenRoutines) {
    Loom::Initialize();  // the dispatcher under the root, as the bootstrap makes it
    Frame();             // start-up
    std::vector<std::string> journal;
    StateMachine& machine = main->GetStateMachine();
    machine.AddState("Journal", std::make_shared<JournalState>(journal));
    // Replaces GameState as the current state, so the machine's update in each frame writes to the
    // journal.
    machine.ChangeState("Journal");
    TickProbe probe(journal);
    Scheduler::Instance().AddTimer(0.0, false, OnScheduler(&probe, &TickProbe::Tick));
    Loom::QueueOnMainThread([&] { journal.push_back("loom"); });
    Frame();  // the routine below is made now and fires one frame later
    // Drops what the frame before wrote, so the order is judged on one frame alone.
    journal.clear();
    // The routine is registered first but expected last, which shows that the frame sets the order
    // and not the registration.
    scene.Routines().Delay(0.0, [&] { journal.push_back("routine"); });
    Scheduler::Instance().AddTimer(0.0, false, OnScheduler(&probe, &TickProbe::Tick));
    Loom::QueueOnMainThread([&] { journal.push_back("loom"); });
    Frame();
    EXPECT_THAT(journal, ElementsAre("scheduler", "state", "loom", "routine"));
}

TEST_F(MainTest, ShareCallBackIsStoredNotRun) {
    int runs = 0;
    Main::SetShareCallBack([&] { ++runs; });
    Frame();
    ASSERT_TRUE(Main::ShareCallBack);
    EXPECT_EQ(runs, 0);
    // The stored callback refers to the local counter and is kept in a static, so it is removed
    // before the counter goes out of scope.
    Main::SetShareCallBack(nullptr);
}

}  // namespace
}  // namespace qipan
