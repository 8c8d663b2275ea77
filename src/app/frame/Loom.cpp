#include "app/frame/Loom.h"

#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "app/frame/SingletonRoot.h"
#include "platform/core/Scene.h"
#include "platform/log/Logger.h"
#include "platform/threads/WorkerPool.h"
#include "platform/time/Clock.h"

namespace qipan {

namespace {

// The worker pool of the process: one thread per job slot, so a job never
// waits behind another while a slot is free.
platform::WorkerPool& Pool() {
    static platform::WorkerPool pool(Loom::maxThreads);
    return pool;
}

// Runs one batch in order; a failing action ends the batch (the rest is dropped).
template <class Items, class Run>
void RunBatch(Items& batch, Run run) {
    try {
        for (auto& item : batch) {
            run(item);
        }
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Loom: main-thread action failed: ") + e.what());
    } catch (...) {
        platform::Log::Error("Loom: main-thread action failed");
    }
    batch.clear();
}

}  // namespace

Loom* Loom::Current() {
    Initialize();
    std::lock_guard lock(currentMutex_);
    return _current;
}

void Loom::Initialize() {
    {
        std::lock_guard lock(currentMutex_);
        if (initialized) {
            return;
        }
    }
    // Without the root there is no running application to host the dispatcher.
    platform::Object* root = SingletonRoot::Get();
    if (root == nullptr) {
        return;
    }
    platform::Object* holder = root->CreateChild("Loom");
    holder->AddComponent<Loom>();  // its first activation takes _current
    std::lock_guard lock(currentMutex_);
    initialized = true;
}

void Loom::Awake() {
    Register();
    std::lock_guard lock(currentMutex_);
    if (_current == nullptr) {
        _current = this;
        initialized = true;
    }
    if (platform::Scene* scene = GetObject().GetScene()) {
        clock_ = &scene->GetClock();
    }
}

void Loom::DetachCurrent(const Loom* loom, bool destroyed) {
    std::lock_guard lock(currentMutex_);
    if (_current == loom) {
        _current = nullptr;
    }
    if (destroyed && _current == nullptr) {
        // The dispatcher is gone for good: a later root may make its own.
        initialized = false;
    }
}

void Loom::OnDisable() {
    DetachCurrent(this, false);
}
void Loom::OnDestroy() {
    DetachCurrent(this, true);
}

double Loom::GameTime() const {
    return clock_ != nullptr ? clock_->Time() : 0.0;
}

void Loom::QueueOnMainThread(Action action, double time) {
    if (!action) {
        return;
    }
    // No Initialize() here: workers call this, and only the main thread may
    // make the dispatcher object. Without a dispatcher the action is dropped.
    std::lock_guard current(currentMutex_);
    Loom* loom = _current;
    if (loom == nullptr) {
        return;  // no dispatcher: nothing would ever run it
    }
    if (time != 0.0) {
        const double due = loom->GameTime() + time;
        std::lock_guard lock(loom->delayedMutex_);
        loom->_delayed.push_back(DelayedQueueItem{due, std::move(action)});
    } else {
        std::lock_guard lock(loom->actionsMutex_);
        loom->_actions.push_back(std::move(action));
    }
}

void Loom::RunAsync(Action action) {
    Initialize();
    if (numThreads.load() >= maxThreads) {
        ++waitingCallers_;
        while (numThreads.load() >= maxThreads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        --waitingCallers_;
    }
    ++numThreads;
    const bool queued = Pool().Submit([job = std::move(action)] {
        try {
            if (job) {
                job();
            }
        } catch (...) {
            // A worker job's failure is dropped; what it would have queued never arrives.
        }
        --numThreads;
    });
    if (!queued) {
        --numThreads;
    }
}

void Loom::WaitForJobs() {
    Pool().WaitIdle();
}

std::size_t Loom::QueuedActions() const {
    std::lock_guard lock(actionsMutex_);
    return _actions.size();
}

std::size_t Loom::DelayedActions() const {
    std::lock_guard lock(delayedMutex_);
    return _delayed.size();
}

void Loom::Update() {
    {
        std::lock_guard lock(actionsMutex_);
        _currentActions.swap(_actions);
        _actions.clear();
    }
    bool failed = false;
    RunBatch(_currentActions, [&](Action& action) {
        failed = true;  // stays set only if the batch ends by a failure
        action();
        failed = false;
    });
    if (failed) {
        return;  // the failure ended this frame's step; delayed items wait
    }
    const double now = GameTime();
    {
        std::lock_guard lock(delayedMutex_);
        std::vector<DelayedQueueItem> later;
        for (auto& item : _delayed) {
            (item.time <= now ? _currentDelayed : later).push_back(std::move(item));
        }
        _delayed.swap(later);
    }
    RunBatch(_currentDelayed, [](DelayedQueueItem& item) { item.action(); });
}

}  // namespace qipan
