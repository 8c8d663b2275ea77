/*
 * Checks how the state machine registers, changes, reverts and updates states, mostly through the
 * order of the hook calls. States made by the fixture write each hook into one shared journal, and
 * a test often clears it after setup so that only the step under test remains. An action run from
 * inside Enter lets a test start a second change while the first is still under way. Failed
 * changes are judged by the captured error log as well as by the current and previous states,
 * which must not move.
 */
#include "app/frame/StateMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

// A state that writes every hook call into a shared journal and can run an
// extra action from inside its Enter.
class JournalState : public State {
public:
    JournalState(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    void Create() override { journal_.push_back(name_ + ".Create"); }
    void Destory() override { journal_.push_back(name_ + ".Destory"); }
    void Enter() override {
        journal_.push_back(name_ + ".Enter");
        if (onEnter) {
            // The action is copied and the member cleared before the call, because the action may
            // change states and bring this same Enter round again.
            auto action = onEnter;
            onEnter = nullptr;  // once
            action();
        }
    }
    void Update() override { journal_.push_back(name_ + ".Update"); }
    void Exit() override { journal_.push_back(name_ + ".Exit"); }
    std::string_view GetName() const override { return name_; }

    std::function<void()> onEnter;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

// Made by the machine itself through AddState<NamedState>, so it takes no journal and counts its
// hooks instead. StateName is the name under which the tests then find it.
struct NamedState : State {
    static constexpr const char* StateName = "NamedState";
    int created = 0;
    int destroyed = 0;
    void Create() override { ++created; }
    void Destory() override { ++destroyed; }
};

class StateMachineTest : public ::testing::Test {
protected:
    // The key in the machine and GetName are the same string here, so journal lines and lookups
    // match.
    std::shared_ptr<JournalState> Add(const std::string& name) {
        auto state = std::make_shared<JournalState>(name, journal);
        machine.AddState(name, state);
        return state;
    }

    StateMachine machine;
    std::vector<std::string> journal;
};

TEST_F(StateMachineTest, RegisteringTwiceKeepsTheFirstAndCreatesNeither) {
    auto first = Add("A");
    // Leaves only what the second registration would write.
    journal.clear();
    auto second = std::make_shared<JournalState>("A", journal);
    // The return value does not show that the state was registered; FindState still gives the
    // first one.
    EXPECT_EQ(machine.AddState("A", second), second);  // returned all the same
    EXPECT_EQ(machine.FindState("A"), first);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.StateCount(), 1U);
}

TEST_F(StateMachineTest, GenericAddReturnsTheRegisteredStateAndRemoveRunsDestory) {
    auto made = machine.AddState<NamedState>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->created, 1);
    // Unlike the named form, the generic form hands back the state already registered and does not
    // create it again.
    EXPECT_EQ(machine.AddState<NamedState>(), made);
    EXPECT_EQ(made->created, 1);

    // Made current first, to show that removal takes the state out of the registry while the
    // machine still holds it as current.
    ASSERT_TRUE(machine.ChangeState("NamedState"));
    machine.RemoveState<NamedState>();
    EXPECT_EQ(made->destroyed, 1);
    EXPECT_EQ(machine.FindState("NamedState"), nullptr);
    // No Exit on removal: it stays current.
    EXPECT_EQ(machine.CurrentState(), made);
}

TEST_F(StateMachineTest, ChangeInsideEnterCompletesInsideTheOuterCall) {
    auto menu = Add("Menu");
    auto idle = Add("Idle");
    menu->onEnter = [&] { EXPECT_TRUE(machine.ChangeState("Idle")); };
    journal.clear();

    EXPECT_TRUE(machine.ChangeState("Menu"));
    // The inner change sees Menu as current and exits it, so the machine must set the current
    // state before calling Enter. The outer call must not put Menu back afterwards.
    EXPECT_THAT(journal, ElementsAre("Menu.Enter", "Menu.Exit", "Idle.Enter"));
    EXPECT_EQ(machine.CurrentState(), idle);
    EXPECT_EQ(machine.PreviousState(), menu);
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateExitsAndEntersIt) {
    auto a = Add("A");
    machine.ChangeState("A");
    journal.clear();
    // A change to the current state is not skipped: both hooks run, and the previous state becomes
    // the same object.
    EXPECT_TRUE(machine.ChangeState(a));
    EXPECT_THAT(journal, ElementsAre("A.Exit", "A.Enter"));
    EXPECT_EQ(machine.PreviousState(), a);
    EXPECT_EQ(machine.CurrentState(), a);
}

TEST_F(StateMachineTest, UnknownStateLogsAndChangesNothing) {
    auto a = Add("A");
    auto b = Add("B");
    machine.ChangeState("A");
    machine.ChangeState("B");
    journal.clear();

    test::LogCapture log;
    EXPECT_FALSE(machine.ChangeState("Nope"));
    // The overload taking a pointer treats null like an unknown name and logs the same message.
    EXPECT_FALSE(machine.ChangeState(std::shared_ptr<State>()));
    EXPECT_THAT(log.Errors(), ElementsAre("状态不存在", "状态不存在"));
    EXPECT_EQ(machine.CurrentState(), b);
    // A failed change must not touch the previous state either, or a later revert would go to the
    // wrong place.
    EXPECT_EQ(machine.PreviousState(), a);
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, RevertBeforeAnyStateWasLeftFails) {
    Add("A");
    // A is the first state entered, so there is no previous one to go back to.
    machine.ChangeState("A");
    test::LogCapture log;
    EXPECT_FALSE(machine.RevertToPreviousState());
    EXPECT_THAT(log.Errors(), ElementsAre("状态不存在"));
}

TEST_F(StateMachineTest, RevertGoesBackToThePreviousState) {
    auto a = Add("A");
    auto b = Add("B");
    machine.ChangeState("A");
    machine.ChangeState("B");
    // Reverting is itself a change: the current and previous states trade places.
    EXPECT_TRUE(machine.RevertToPreviousState());
    EXPECT_EQ(machine.CurrentState(), a);
    EXPECT_EQ(machine.PreviousState(), b);
}

TEST_F(StateMachineTest, GlobalStateEntersWithoutExitAndUpdatesFirst) {
    auto g1 = Add("G1");
    auto g2 = Add("G2");
    auto cur = Add("Cur");
    machine.ChangeState("Cur");
    machine.SetGlobalStateState("G1");
    machine.SetGlobalStateState("Missing");  // silently nothing
    EXPECT_EQ(machine.GlobalState(), g1);
    machine.SetGlobalStateState("G2");
    // Drops the hooks from setup, so only the order of the two updates is compared.
    journal.clear();
    machine.Update();
    EXPECT_THAT(journal, ElementsAre("G2.Update", "Cur.Update"));
    EXPECT_EQ(machine.GlobalState(), g2);
}

TEST_F(StateMachineTest, GlobalEnterWithoutAGlobalStateDoesNothing) {
    machine.GlobalStateEnter();
    // Neither a global nor a current state is set; the update must get through without both.
    machine.Update();
    EXPECT_EQ(machine.GlobalState(), nullptr);
    auto g = Add("G");
    machine.SetGlobalStateState("G");
    journal.clear();
    // Calls the global state's Enter again, apart from the one made when it was set.
    machine.GlobalStateEnter();
    EXPECT_THAT(journal, ElementsAre("G.Enter"));
}

TEST_F(StateMachineTest, InitializeForgetsEverything) {
    // One state serves as registered, current and global, so the reset has to clear three separate
    // places.
    Add("A");
    machine.ChangeState("A");
    machine.SetGlobalStateState("A");
    machine.Initialize();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.GlobalState(), nullptr);
    EXPECT_EQ(machine.FindState("A"), nullptr);
}

TEST_F(StateMachineTest, EnterListenerSeesEveryEnterInOrder) {
    auto a = Add("A");
    Add("B");
    a->onEnter = [&] { machine.ChangeState("B"); };
    std::vector<std::string> entered;
    machine.SetEnterListener([&](const State& s) { entered.emplace_back(s.GetName()); });
    machine.ChangeState("A");
    machine.SetGlobalStateState("A");
    // A comes before B although A's Enter starts the change to B, so the listener is told before
    // the hook runs. The last A comes from setting the global state; the action is spent by then,
    // so no second B follows.
    EXPECT_THAT(entered, ElementsAre("A", "B", "A"));
}

}  // namespace
}  // namespace qipan
