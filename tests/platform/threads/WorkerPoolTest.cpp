/*
 * Checks a pool of worker threads and a counter that limits how many jobs hold a slot at once.
 * Jobs go in through Submit, run on the workers, and are waited for with WaitIdle or by shutting
 * the pool down. Latches and futures hold jobs in place, so that counts of running and queued jobs
 * can be compared exactly instead of depending on timing. Variables captured by reference must
 * outlive the jobs, which sets where each test waits.
 */
#include "platform/threads/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/log/Logger.h"
#include "platform/threads/JobSlots.h"

namespace qipan::platform {
namespace {

// Turns the platform logger's default output off for one test and puts the earlier setting back
// afterwards. The setting is shared by the whole process, so the old value is read in the
// initializer, before the body changes it.
class QuietLog : public ::testing::Test {
protected:
    QuietLog() : sink_(Logger::Platform().DefaultSinkEnabled()) {
        Logger::Platform().SetDefaultSinkEnabled(false);
    }
    ~QuietLog() override { Logger::Platform().SetDefaultSinkEnabled(sink_); }

private:
    bool sink_;
};

using WorkerPoolTest = QuietLog;

TEST_F(WorkerPoolTest, RunsEveryJob) {
    WorkerPool pool(3);
    EXPECT_EQ(pool.ThreadCount(), 3U);
    std::atomic<int> done{0};
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(pool.Submit([&] { done.fetch_add(1); }));
    }
    // Besides making the count final, this wait keeps the jobs from touching the counter after its
    // end: it is declared after the pool and so destroyed first.
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 100);
    EXPECT_EQ(pool.QueuedJobs(), 0U);
    EXPECT_EQ(pool.RunningJobs(), 0U);
}

TEST_F(WorkerPoolTest, RunsJobsOnAsManyThreadsAtOnce) {
    constexpr int kThreads = 4;
    WorkerPool pool(kThreads);
    std::latch allStarted(kThreads);
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    for (int i = 0; i < kThreads; ++i) {
        // Each job gets its own copy of the shared future, the usual way to wait on one from
        // several threads.
        pool.Submit([&, go] {
            allStarted.count_down();
            go.wait();
        });
    }
    allStarted.wait();  // would hang if the jobs did not run side by side
    EXPECT_EQ(pool.RunningJobs(), static_cast<std::size_t>(kThreads));
    pool.Submit([] {});
    // All four workers are still blocked, so the fifth job cannot start and the count must be
    // exactly one.
    EXPECT_EQ(pool.QueuedJobs(), 1U);
    release.set_value();
    pool.WaitIdle();
}

TEST_F(WorkerPoolTest, AThrowingJobIsCountedAndLoggedAndTheWorkerGoesOn) {
    std::vector<std::string> errors;
    std::mutex m;
    // Listeners still receive messages with the default output off. The call may come from a
    // worker thread, hence the mutex around the list.
    const auto handle = Logger::Platform().AddListener(
        [&](const std::string& msg, const std::string&, LogType type) {
            if (type == LogType::Error) {
                std::lock_guard lock(m);
                errors.push_back(msg);
            }
        });
    // One worker runs the jobs in the order of submission, which lets the messages be compared by
    // position.
    WorkerPool pool(1);
    std::atomic<int> after{0};
    pool.Submit([] { throw std::runtime_error("job broke"); });
    pool.Submit([] { throw 7; });
    pool.Submit([&] { after = 1; });
    pool.WaitIdle();
    // The listener refers to local variables, so it has to be removed before they go, and after
    // WaitIdle so that both messages have arrived.
    Logger::Platform().RemoveListener(handle);
    EXPECT_EQ(pool.FailedJobs(), 2U);
    EXPECT_EQ(after.load(), 1);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_EQ(errors[0], "Worker job failed: job broke");
    EXPECT_EQ(errors[1], "Worker job failed: unknown exception");
}

TEST_F(WorkerPoolTest, ShutdownFinishesQueuedJobsThenRefusesNewOnes) {
    std::atomic<int> done{0};
    WorkerPool pool(1);
    std::promise<void> release;
    auto go = release.get_future().share();
    pool.Submit([go] { go.wait(); });
    for (int i = 0; i < 5; ++i) {
        pool.Submit([&] { done.fetch_add(1); });
    }
    // Shutdown waits for the queued jobs, and the first is blocked until the release below. Called
    // on this thread, it would never return.
    std::thread stopper([&] { pool.Shutdown(); });
    release.set_value();
    stopper.join();
    EXPECT_EQ(done.load(), 5);
    EXPECT_FALSE(pool.Submit([] {}));
    pool.Shutdown();  // a second shutdown is harmless
}

// The end hook runs once on each worker's own thread, when the pool shuts
// down and its queued jobs have run.
TEST_F(WorkerPoolTest, EndHookRunsOnEveryWorkerAfterItsJobs) {
    std::mutex mutex;
    std::set<std::thread::id> workers;
    std::set<std::thread::id> ended;
    int hooks = 0;
    std::atomic<int> jobs{0};
    {
        WorkerPool pool(3, [&] {
            std::lock_guard lock(mutex);
            ++hooks;
            ended.insert(std::this_thread::get_id());
        });
        std::latch together(3);
        for (int i = 0; i < 3; ++i) {
            // Three jobs that wait for each other: each on a worker of its own.
            pool.Submit([&] {
                // No job gets past this point until three have arrived, so one worker cannot take
                // two of them and the set must reach three thread ids.
                together.arrive_and_wait();
                std::lock_guard lock(mutex);
                workers.insert(std::this_thread::get_id());
            });
        }
        pool.WaitIdle();
        for (int i = 0; i < 30; ++i) {
            pool.Submit([&] { jobs.fetch_add(1); });
        }
        // Declared after the pool, this lock is released before the pool's destructor runs. Held
        // any longer, it would block the end hooks, which take the same mutex, and the destructor
        // would wait forever.
        std::lock_guard lock(mutex);
        EXPECT_EQ(hooks, 0);
    }
    // There was no WaitIdle after these thirty jobs, so the full count shows that destroying the
    // pool runs what is still queued.
    EXPECT_EQ(jobs.load(), 30);
    EXPECT_EQ(hooks, 3);
    EXPECT_EQ(workers.size(), 3U);
    EXPECT_EQ(ended, workers);
    EXPECT_FALSE(ended.count(std::this_thread::get_id()));
}

TEST_F(WorkerPoolTest, EmptyJobIsRefused) {
    WorkerPool pool(1);
    EXPECT_FALSE(pool.Submit(nullptr));
}

TEST(JobSlots, TheSlotAfterTheLimitWaitsForARelease) {
    JobSlots slots(2);
    slots.Acquire();
    EXPECT_TRUE(slots.TryAcquire());
    EXPECT_FALSE(slots.TryAcquire());
    std::atomic<bool> third{false};
    std::thread waiter([&] {
        slots.Acquire();
        third = true;
    });
    // Both slots are taken until the release below, so this holds whether or not the waiter has
    // reached Acquire yet.
    EXPECT_FALSE(third.load());
    slots.Release();
    waiter.join();  // returns only once the released slot was taken
    EXPECT_TRUE(third.load());
    // One slot was given back and the waiter took it, so the count is two again.
    EXPECT_EQ(slots.Taken(), 2U);
}

}  // namespace
}  // namespace qipan::platform
