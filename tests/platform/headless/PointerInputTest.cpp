/*
 * Checks the queue that holds pointer events until a dispatch hands them to listeners. The tests
 * push events, dispatch, and compare what listeners recorded, including when a listener pushes
 * events or removes another one in the middle of a dispatch.
 */
#include "platform/input/PointerInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace qipan::platform {
namespace {

// Events are told apart by x alone, and the other fields keep their defaults.
PointerEvent At(float x) {
    PointerEvent e;
    e.x = x;
    return e;
}

TEST(PointerInput, DeliversQueuedEventsInOrderAtDispatch) {
    PointerInput input;
    std::vector<float> seen;
    input.AddListener([&](const PointerEvent& e) { seen.push_back(e.x); });
    input.Push(At(1));
    input.Push(At(2));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(input.Pending(), 2U);
    input.Dispatch();
    EXPECT_EQ(seen, (std::vector<float>{1, 2}));
    EXPECT_EQ(input.Pending(), 0U);
    // The queue was emptied by the first dispatch, so nothing is delivered twice.
    input.Dispatch();
    EXPECT_EQ(seen.size(), 2U);
}

TEST(PointerInput, EventsPushedDuringDispatchWaitForTheNextOne) {
    PointerInput input;
    int calls = 0;
    input.AddListener([&](const PointerEvent& e) {
        ++calls;
        // If new events joined the running dispatch, x would go 1, 2, 3 and give three calls
        // instead of one.
        if (e.x < 3) {
            input.Push(At(e.x + 1));
        }
    });
    input.Push(At(1));
    input.Dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(input.Pending(), 1U);
}

TEST(PointerInput, ListenerRemovedDuringDispatchIsNotCalledAgain) {
    PointerInput input;
    std::vector<int> calls;
    // Captured by reference, since the first listener is added before the second one's handle is
    // known.
    PointerListenerHandle second = 0;
    input.AddListener([&](const PointerEvent&) {
        calls.push_back(1);
        input.RemoveListener(second);
    });
    second = input.AddListener([&](const PointerEvent&) { calls.push_back(2); });
    input.Push(At(0));
    input.Dispatch();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // Already removed from within the dispatch, so there is nothing left to remove. Handle 0
    // matches no listener either.
    EXPECT_FALSE(input.RemoveListener(second));
    EXPECT_FALSE(input.RemoveListener(0));
}

}  // namespace
}  // namespace qipan::platform
