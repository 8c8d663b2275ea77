/*
 * Checks a queue that several threads may push to and that is drained in one go. The tests look at
 * the order of the items handed out, at what stays behind after a full or a filtered take, and at
 * pushes made during a drain or from four threads at once.
 */
#include "platform/threads/LockedQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace qipan::platform {
namespace {

TEST(LockedQueue, TakeAllReturnsItemsInOrderAndEmptiesTheQueue) {
    LockedQueue<int> queue;
    for (int i = 0; i < 5; ++i) {
        queue.Push(i);
    }
    EXPECT_EQ(queue.Size(), 5U);
    EXPECT_EQ(queue.TakeAll(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(queue.Empty());
    EXPECT_TRUE(queue.TakeAll().empty());
}

TEST(LockedQueue, ItemsPushedWhileWorkingThroughATakeWaitForTheNext) {
    LockedQueue<int> queue;
    queue.Push(1);
    // The range is evaluated once, before the first pass, so 1 + 10 = 11 lands in the queue and
    // not among the items being walked.
    for (int item : queue.TakeAll()) {
        queue.Push(item + 10);  // as an action queueing another
    }
    EXPECT_EQ(queue.TakeAll(), (std::vector<int>{11}));
}

TEST(LockedQueue, TakeIfKeepsTheOthersInOrder) {
    LockedQueue<int> queue;
    for (int i = 1; i <= 6; ++i) {
        queue.Push(i);
    }
    EXPECT_EQ(queue.TakeIf([](int v) { return v % 2 == 0; }), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(queue.TakeAll(), (std::vector<int>{1, 3, 5}));
}

TEST(LockedQueue, PushesFromManyThreadsAllArrive) {
    LockedQueue<int> queue;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                queue.Push(i);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    // Only the count, 4 * 250 = 1000, is checked, because the order in which the threads
    // interleave is not fixed.
    EXPECT_EQ(queue.TakeAll().size(), 1000U);
}

}  // namespace
}  // namespace qipan::platform
