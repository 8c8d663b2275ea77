// Loom: runs work on worker threads and carries results back to the main
// thread.
//
// RunAsync (main thread) queues a job on the worker pool; at most maxThreads (8) jobs are
// queued or running at once, and the caller waits while that many are. A job
// that throws is dropped silently. QueueOnMainThread(action) may be called
// from any thread; the action runs during the next per-frame step of the
// Loom component (an action queued while a step runs waits for the next
// one). QueueOnMainThread(action, seconds) (main thread only) runs it once
// that much game time has passed. Each queue has its own lock, held only to
// add or move items, never while an action runs.
//
// The component lives on an object "Loom" under the root "Main", made by
// Initialize(); as a child of "Main" its step runs after the root's tick.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "app/frame/DelayedQueueItem.h"
#include "app/frame/MonoSingleton.h"

namespace qipan {

namespace platform {
class Clock;
}  // namespace platform

class Loom : public MonoSingleton<Loom> {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t maxThreads = 8;

    Loom() = default;
    Loom(const Loom& other) : MonoSingleton<Loom>(other) {}

    // Initialize(), then the dispatcher (null when none could be made).
    static Loom* Current();
    // Makes the object "Loom" under "Main" once, while the root exists.
    static void Initialize();

    static void QueueOnMainThread(Action action) { QueueOnMainThread(std::move(action), 0.0); }
    static void QueueOnMainThread(Action action, double time);
    static void RunAsync(Action action);

    // Worker jobs queued or running.
    static std::int32_t NumThreads() { return numThreads.load(); }
    // Callers of RunAsync waiting for a free job slot at this moment.
    static std::int32_t WaitingCallers() { return waitingCallers_.load(); }
    // Blocks until every worker job has ended (quit, tests).
    static void WaitForJobs();

    std::size_t QueuedActions() const;
    std::size_t DelayedActions() const;

    // The per-frame step: queued actions, then the due delayed ones.
    void Update() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    double GameTime() const;
    static void DetachCurrent(const Loom* loom, bool destroyed);

    inline static std::atomic<std::int32_t> numThreads{0};
    inline static std::atomic<std::int32_t> waitingCallers_{0};
    // Guards _current so that a worker queueing an action never meets a
    // dispatcher being destroyed.
    inline static std::mutex currentMutex_;
    inline static Loom* _current = nullptr;
    inline static bool initialized = false;

    mutable std::mutex actionsMutex_;
    std::vector<Action> _actions;
    mutable std::mutex delayedMutex_;
    std::vector<DelayedQueueItem> _delayed;
    std::vector<Action> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
    const platform::Clock* clock_ = nullptr;
};

}  // namespace qipan
