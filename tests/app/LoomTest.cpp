/*
 * Checks how work passes between threads: RunAsync gives a job to a worker, and QueueOnMainThread
 * leaves an action for the dispatcher, which runs it during a scene update on the updating thread.
 * Frame() is that update, so queued actions wait until a test asks for one. Job slots and the
 * current dispatcher are static state, which is why tests wait for their jobs before they end. The
 * last two tests do without the fixture to cover a missing and a replaced dispatcher.
 */
#include "app/frame/Loom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/Main.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "support/LogCapture.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

// A scene with a root "Main" (no start-up run: the root is disabled) and the
// dispatcher under it.
class LoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Object* root = scene.CreateObject("Main");
        root->AddComponent<Main>()->SetEnabled(false);
        // Nothing has created a dispatcher yet; this call makes it, and it needs the root from the
        // lines above.
        loom = Loom::Current();
        ASSERT_NE(loom, nullptr);
    }
    // A job still running would hold a slot in the next test and could touch members of this
    // fixture after they are gone.
    void TearDown() override { Loom::WaitForJobs(); }

    void Frame(double seconds = 0.0) {
        clock.Step(seconds);
        scene.Update();
    }

    // Waits (without asserting on time) until `done` holds; false after a
    // generous guard so a broken dispatcher fails instead of hanging.
    template <class Pred>
    static bool WaitUntil(Pred done) {
        // Real time, since the driven clock moves only when a test steps it.
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > guard) {
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    }

    // Declared before the scene that refers to it, so it is destroyed after it.
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    Loom* loom = nullptr;
    std::vector<std::string> journal;
};

TEST_F(LoomTest, DispatcherLivesUnderMainAndIsMadeOnce) {
    ASSERT_NE(scene.Find("/Main/Loom"), nullptr);
    EXPECT_EQ(scene.Find("/Main/Loom")->GetComponent<Loom>(), loom);
    EXPECT_EQ(Loom::Current(), loom);
    EXPECT_EQ(scene.Find("/Main")->ChildCount(), 1U);
}

TEST_F(LoomTest, ActionQueuedFromAWorkerRunsOnTheNextStep) {
    std::latch queued(1);
    // A default id stands for no thread, so it shows that the action has not run yet.
    std::thread::id ranOn;
    Loom::RunAsync([&] {
        Loom::QueueOnMainThread([&] { ranOn = std::this_thread::get_id(); });
        queued.count_down();
    });
    // Without this wait the frame could run before the worker has queued its action.
    queued.wait();
    EXPECT_EQ(ranOn, std::thread::id());  // not before the step
    Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// A step runs only what was queued before it began, so an action that queues itself again cannot
// keep one frame busy for ever.
TEST_F(LoomTest, ActionQueuedDuringAStepRunsInTheNextOne) {
    Loom::QueueOnMainThread([&] {
        journal.push_back("first");
        Loom::QueueOnMainThread([&] { journal.push_back("second"); });
    });
    Frame();
    EXPECT_THAT(journal, ElementsAre("first"));
    Frame();
    EXPECT_THAT(journal, ElementsAre("first", "second"));
}

// Queued at time 1, the actions fall due at 3, 2 and 2. Nothing runs at 1.5; at 2 "a" and "c" run
// in the order they were queued, and at 3 "b" follows.
TEST_F(LoomTest, DelayedActionsRunWhenDueInQueueOrder) {
    Frame(1.0);  // game time 1
    Loom::QueueOnMainThread([&] { journal.push_back("b@2"); }, 2.0);
    Loom::QueueOnMainThread([&] { journal.push_back("a@1"); }, 1.0);
    Loom::QueueOnMainThread([&] { journal.push_back("c@1"); }, 1.0);
    Frame(0.5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(loom->DelayedActions(), 3U);
    Frame(0.5);  // time 2
    EXPECT_THAT(journal, ElementsAre("a@1", "c@1"));
    Frame(1.0);  // time 3
    EXPECT_THAT(journal, ElementsAre("a@1", "c@1", "b@2"));
    EXPECT_EQ(loom->DelayedActions(), 0U);
}

TEST_F(LoomTest, FailingActionEndsTheBatch) {
    test::LogCapture log;
    Loom::QueueOnMainThread([&] { journal.push_back("a"); });
    Loom::QueueOnMainThread([] { throw std::runtime_error("boom"); });
    Loom::QueueOnMainThread([&] { journal.push_back("dropped"); });
    Frame();
    // The second frame shows that the action after the failing one is gone and not merely
    // postponed.
    Frame();
    EXPECT_THAT(journal, ElementsAre("a"));
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_NE(log.Errors()[0].find("boom"), std::string::npos);
}

// An exception that left a worker's thread function would end the whole process, so the job's
// failure has to be caught there and its slot still given back.
TEST_F(LoomTest, WorkerFailureIsDroppedAndFreesItsSlot) {
    Loom::RunAsync([] { throw std::runtime_error("worker"); });
    Loom::WaitForJobs();
    EXPECT_EQ(Loom::NumThreads(), 0);
}

TEST_F(LoomTest, NinthRunAsyncWaitsUntilAJobEnds) {
    // Starts with no permits, so each job holds its slot until the test releases it.
    std::counting_semaphore<Loom::maxThreads> gate(0);
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    for (int i = 0; i < Loom::maxThreads; ++i) {
        Loom::RunAsync([&] {
            ++started;
            gate.acquire();
            ++finished;
        });
    }
    ASSERT_TRUE(WaitUntil([&] { return started.load() == Loom::maxThreads; }));
    EXPECT_EQ(Loom::NumThreads(), Loom::maxThreads);

    std::atomic<bool> ninthReturned{false};
    int finishedWhenNinthReturned = -1;
    std::atomic<bool> ninthRan{false};
    // RunAsync blocks its caller while the slots are full, so the extra call needs its own thread;
    // on the test's thread the gate would never open.
    std::thread caller([&] {
        Loom::RunAsync([&] { ninthRan = true; });
        finishedWhenNinthReturned = finished.load();
        ninthReturned = true;
    });
    // Once the caller is counted as waiting, the two checks below prove that it is blocked and not
    // just slow to start.
    ASSERT_TRUE(WaitUntil([] { return Loom::WaitingCallers() == 1; }));
    EXPECT_FALSE(ninthReturned.load());
    EXPECT_FALSE(ninthRan.load());

    gate.release(1);  // one job ends: the ninth gets its slot
    caller.join();
    // A job raises the count before its slot is freed, so the ninth call sees at least 1. The
    // plain int may be read here because join() has ordered the threads.
    EXPECT_GE(finishedWhenNinthReturned, 1);
    // The remaining jobs still wait at the gate, and WaitForJobs would not return without this.
    gate.release(Loom::maxThreads - 1);
    Loom::WaitForJobs();
    EXPECT_TRUE(ninthRan.load());
    EXPECT_EQ(Loom::NumThreads(), 0);
}

TEST_F(LoomTest, DisabledDispatcherIsNoLongerCurrent) {
    loom->GetObject().SetActive(false);
    EXPECT_EQ(Loom::Current(), nullptr);
    EXPECT_EQ(scene.Find("/Main")->ChildCount(), 1U);  // no second dispatcher
    Loom::QueueOnMainThread([&] { journal.push_back("dropped"); });
    // Enabling the dispatcher again must not bring the action back: it was dropped when queued,
    // not kept for later.
    loom->GetObject().SetActive(true);
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST(LoomWithoutRootTest, NoDispatcherWithoutTheRootAndQueuedActionsAreDropped) {
    EXPECT_EQ(Loom::Current(), nullptr);
    Loom::QueueOnMainThread([] { FAIL() << "nothing runs it"; });
    std::latch done(1);
    Loom::RunAsync([&] { done.count_down(); });  // jobs still run
    done.wait();
    // The latch opens inside the job, before its slot is free, so the test still waits for the job
    // to end.
    Loom::WaitForJobs();
}

TEST(LoomLifetimeTest, DestroyedDispatcherIsReplacedUnderANewRoot) {
    platform::DrivenClock clock;
    Loom* first = nullptr;
    {
        platform::Scene scene(clock);
        scene.CreateObject("Main")->AddComponent<Main>()->SetEnabled(false);
        first = Loom::Current();
        ASSERT_NE(first, nullptr);
    }
    EXPECT_EQ(Loom::Current(), nullptr);
    platform::Scene scene(clock);
    scene.CreateObject("Main")->AddComponent<Main>()->SetEnabled(false);
    Loom* second = Loom::Current();
    ASSERT_NE(second, nullptr);
    // Compared with the scene's component and not with the first pointer, because the new object
    // may get the old one's address.
    EXPECT_EQ(scene.Find("/Main/Loom")->GetComponent<Loom>(), second);
}

}  // namespace
}  // namespace qipan
