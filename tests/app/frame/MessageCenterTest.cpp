/*
 * Pins down how the message center delivers: by id, in registration order, at once and within the
 * send. Recording observers write each call into one shared journal, and the tests compare that
 * journal, so the order across observers is checked as well as the calls themselves. Several tests
 * change the registrations from inside a handler, where the center behaves as a walk by position
 * over the live list. A center must be initialised before it accepts observers, which the fixture
 * does for its tests.
 */
#include "app/frame/MessageCenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/frame/MessageID.h"
#include "app/frame/Notifier.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

// An observer that records what it receives into a shared journal and can run
// an action while handling a message.
class RecordingObserver : public IObserver {
public:
    // An ids of nullopt stands for an observer without a list, which the center passes over. The
    // journal is held by reference and must outlive the observer.
    RecordingObserver(std::string name, std::optional<std::vector<std::uint32_t>> ids,
                      std::vector<std::string>& journal)
        : name_(std::move(name)), ids_(std::move(ids)), journal_(journal) {}

    void OnRegister() override { journal_.push_back(name_ + ".OnRegister"); }
    void OnRemove() override { journal_.push_back(name_ + ".OnRemove"); }
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override { return ids_; }
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        journal_.push_back(name_ + ":" + std::to_string(msgID));
        // Only the address is kept, to compare identity. It should not be read through after the
        // send, when the sender's content may be gone.
        lastContent = &content;
        if (onHandle) {
            // Assigning to onHandle destroys the callable it held, captures included, so the
            // action runs from a copy that lives until it returns.
            const auto action = onHandle;  // the action may reset onHandle
            action();
        }
    }

    // Runs after the message is journalled, so whatever the action causes appears behind this
    // observer's own entry.
    std::function<void()> onHandle;
    const MessageContent* lastContent = nullptr;

private:
    std::string name_;
    std::optional<std::vector<std::uint32_t>> ids_;
    std::vector<std::string>& journal_;
};

class MessageCenterTest : public ::testing::Test {
protected:
    void SetUp() override { center.Initialize(); }

    RecordingObserver Make(const std::string& name, std::vector<std::uint32_t> ids = {7}) {
        return RecordingObserver(name, std::move(ids), journal);
    }

    MessageCenter center;
    std::vector<std::string> journal;
};

// The numbers are written out here, so renumbering an id or inserting one that shifts the others
// makes the test fail.
TEST(MessageIDTest, ValuesAreTheAgreedNumbers) {
    struct Case {
        std::uint32_t id;
        std::uint32_t value;
    };
    const Case cases[] = {
        {MessageID::UI_TEST_CHANGE_NAME, 1},        {MessageID::UI_GAME_SHOW_MESSAGEBOX, 2},
        {MessageID::UI_GAME_SHOW_HINT, 3},          {MessageID::UI_GAME_BTN_HINT, 4},
        {MessageID::GAME_START, 1048577},           {MessageID::GAME_GAMEOVER, 1048578},
        {MessageID::GAME_BACKGAMEUI, 1048579},      {MessageID::GAME_UPDATE_CHESS, 1048580},
        {MessageID::GAME_ENDCHESSPOS, 1048581},     {MessageID::UI_MARKCALLBACK, 1048616},
        {MessageID::UI_MARKCALLBACKLATER, 1048617}, {MessageID::GAME_CHANGEGAME, 2097153},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.id, c.value);
    }
}

TEST(MessageContentTest, ElementsAreReadByTypeAndPosition) {
    enum class Result { Win, Lose, Draw };
    // A board-full draw carries two elements: the third reads as absent.
    const MessageContent draw{std::any(2), std::any(Result::Draw)};
    ASSERT_NE(ContentAt<Result>(draw, 1), nullptr);
    EXPECT_EQ(*ContentAt<Result>(draw, 1), Result::Draw);
    // Positions count from 0, so 2 is one past the end of the two elements and gives null.
    EXPECT_EQ(ContentAt<int>(draw, 2), nullptr);
    EXPECT_EQ(ContentAt<std::string>(draw, 0), nullptr);  // another type
    EXPECT_EQ(*ContentAt<int>(draw, 0), 2);
}

TEST_F(MessageCenterTest, DeliversInRegistrationOrderWithTheSameContent) {
    auto a = Make("a", {7, 8});
    auto b = Make("b", {7});
    center.RegisterObserver(a);
    center.RegisterObserver(b);
    // Drops the OnRegister entries, leaving only deliveries to compare.
    journal.clear();

    const MessageContent content{std::any(3), std::any(std::string("x"))};
    center.SendNotification(7, content);
    center.SendNotification(8);
    center.SendNotification(9);  // nobody listens: nothing happens
    EXPECT_THAT(journal, ElementsAre("a:7", "b:7", "a:8"));
    // The same address means the content was handed on without a copy. The check uses b because a
    // went on to receive message 8, which replaced its lastContent.
    EXPECT_EQ(b.lastContent, &content);
}

// The center keeps one entry per registration and does not merge duplicates. A removal takes out a
// single entry, so the count for id 7 goes from 2 to 1.
TEST_F(MessageCenterTest, RegisteringTwiceDeliversTwiceAndOneRemovalLeavesOne) {
    auto a = Make("a");
    center.RegisterObserver(a);
    center.RegisterObserver(a);
    center.SendNotification(7);
    EXPECT_THAT(journal, ElementsAre("a.OnRegister", "a.OnRegister", "a:7", "a:7"));

    journal.clear();
    center.RemoveObserver(a);
    center.SendNotification(7);
    EXPECT_THAT(journal, ElementsAre("a.OnRemove", "a:7"));
    EXPECT_EQ(center.ObserverCount(7), 1U);
}

// With the list a, b, c the dispatch is at position 0 when a removes itself. Then b moves to
// position 0 and c to 1, and the dispatch goes on to position 1, which is c. Nothing is lost for
// good: the second send reaches both b and c.
TEST_F(MessageCenterTest, RemovalDuringDispatchMakesTheNextObserverMissThatMessage) {
    auto a = Make("a");
    auto b = Make("b");
    auto c = Make("c");
    center.RegisterObserver(a);
    center.RegisterObserver(b);
    center.RegisterObserver(c);
    a.onHandle = [&] {
        a.onHandle = nullptr;
        center.RemoveObserver(a);
    };
    journal.clear();

    center.SendNotification(7);
    EXPECT_THAT(journal, ElementsAre("a:7", "a.OnRemove", "c:7"));
    journal.clear();
    center.SendNotification(7);
    EXPECT_THAT(journal, ElementsAre("b:7", "c:7"));
}

// The new observer is appended behind a, and the dispatch looks at the list's current end after
// each call. A count taken at the start of the send would stop after a.
TEST_F(MessageCenterTest, ObserverAddedDuringDispatchIsCalledInTheSameDispatch) {
    auto a = Make("a");
    auto late = Make("late");
    center.RegisterObserver(a);
    a.onHandle = [&] {
        a.onHandle = nullptr;
        center.RegisterObserver(late);
    };
    journal.clear();
    center.SendNotification(7);
    EXPECT_THAT(journal, ElementsAre("a:7", "late.OnRegister", "late:7"));
}

// The send of 8 finishes inside a's handler, before b has received 7. If messages were queued
// instead, b:7 would come ahead of b:8.
TEST_F(MessageCenterTest, NestedSendIsDispatchedDepthFirst) {
    auto a = Make("a", {7});
    auto b = Make("b", {7, 8});
    center.RegisterObserver(a);
    center.RegisterObserver(b);
    a.onHandle = [&] { center.SendNotification(8); };
    journal.clear();
    center.SendNotification(7);
    EXPECT_THAT(journal, ElementsAre("a:7", "b:8", "b:7"));
}

TEST_F(MessageCenterTest, LastRemovalDropsTheIdAndANewRegistrationStartsFresh) {
    auto a = Make("a");
    center.RegisterObserver(a);
    center.RemoveObserver(a);
    EXPECT_FALSE(center.HasMessage(7));

    // Emptied and refilled during a dispatch: the running dispatch keeps its
    // own (now empty) list and does not reach the fresh one.
    auto b = Make("b");
    auto c = Make("c");
    center.RegisterObserver(b);
    b.onHandle = [&] {
        b.onHandle = nullptr;
        center.RemoveObserver(b);
        center.RegisterObserver(c);
    };
    journal.clear();
    center.SendNotification(7);
    // Here c is not reached, unlike the late observer two tests above: removing b dropped the
    // entry for id 7, so c went into a new list. The count below shows that c is in place for the
    // next send.
    EXPECT_THAT(journal, ElementsAre("b:7", "b.OnRemove", "c.OnRegister"));
    EXPECT_EQ(center.ObserverCount(7), 1U);
}

// Neither OnRegister nor OnRemove is called, so such an observer cannot rely on them for its
// set-up or clean-up.
TEST_F(MessageCenterTest, ObserverWithoutAListIsNeverRegisteredNorRemoved) {
    RecordingObserver none("none", std::nullopt, journal);
    center.RegisterObserver(none);
    center.RemoveObserver(none);
    EXPECT_TRUE(journal.empty());
}

// OnRemove does not depend on the observer being found, so an implementation must cope with a call
// that no OnRegister preceded. The registration of b is untouched.
TEST_F(MessageCenterTest, RemovingAnUnregisteredObserverStillCallsOnRemove) {
    auto a = Make("a");
    auto b = Make("b");
    center.RegisterObserver(b);
    journal.clear();
    center.RemoveObserver(a);
    center.SendNotification(7);
    EXPECT_THAT(journal, ElementsAre("a.OnRemove", "b:7"));
}

TEST_F(MessageCenterTest, InitializeForgetsEarlierObservers) {
    auto a = Make("a");
    center.RegisterObserver(a);
    center.Initialize();
    // Cleared after the second Initialize, so the test says nothing about calls that Initialize
    // itself might make to the observers.
    journal.clear();
    center.SendNotification(7);
    EXPECT_TRUE(journal.empty());
}

// Makes its own center instead of using the fixture, whose SetUp would initialise it. The refusal
// is complete: not even OnRegister is called.
TEST(MessageCenterBeforeInitializeTest, RefusesRegistrationAndIgnoresSends) {
    MessageCenter center;
    std::vector<std::string> journal;
    RecordingObserver a("a", std::vector<std::uint32_t>{7}, journal);
    center.RegisterObserver(a);
    center.SendNotification(7);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(center.IsInitialized());
}

TEST(NotifierTest, SendsThroughTheProcessCenter) {
    // This center is shared by the whole process, so it is initialised here to start without
    // observers from elsewhere.
    MessageCenter::Instance().Initialize();
    std::vector<std::string> journal;
    RecordingObserver a("a", std::vector<std::uint32_t>{MessageID::GAME_START}, journal);
    MessageCenter::Instance().RegisterObserver(a);
    Notifier notifier;
    EXPECT_EQ(&notifier.MsgCenter(), &MessageCenter::Instance());
    notifier.SendNotification(MessageID::GAME_START);
    // The observer and its journal are locals, so it must leave the shared center before the test
    // returns, or the center would keep a reference to a dead object.
    MessageCenter::Instance().RemoveObserver(a);
    EXPECT_THAT(journal, ElementsAre("a.OnRegister", "a:1048577", "a.OnRemove"));
}

}  // namespace
}  // namespace qipan
