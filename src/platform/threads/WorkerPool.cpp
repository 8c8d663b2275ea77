/*
 * Runs submitted jobs on a fixed number of threads that share one queue. A single mutex guards the
 * queue, the counters and the stop flag; wake_ tells workers of new jobs or of stopping, and idle_
 * tells WaitIdle that the last job is done.
 */
#include "platform/threads/WorkerPool.h"

#include <exception>
#include <string>

#include "platform/log/Logger.h"

namespace qipan::platform {

WorkerPool::WorkerPool(std::size_t threadCount, const std::function<void()>& atThreadEnd) {
    // A pool without threads would never run a job, so 0 becomes 1.
    const std::size_t count = threadCount == 0 ? 1 : threadCount;
    threads_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Each thread holds its own copy: a worker a job detached may end
        // after the pool has gone.
        threads_.emplace_back([this, atThreadEnd] {
            WorkerLoop();
            if (atThreadEnd) {
                atThreadEnd();
            }
        });
    }
}

WorkerPool::~WorkerPool() {
    Shutdown();
}

bool WorkerPool::Submit(Job job) {
    if (!job) {
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return false;
        }
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since a job leaves it before it runs. A job must not wait here
    // itself: its own count keeps running_ above 0.
    idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

// The lock is let go before joining, because the workers need it to drain the queue and leave
// their loop.
void WorkerPool::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        // A repeated call after the threads were cleared has nothing left to do.
        if (stopping_ && threads_.empty()) {
            return;
        }
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) {
        if (!thread.joinable()) {
            continue;
        }
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach();  // a job shut its own pool down; its worker ends by itself
        } else {
            thread.join();
        }
    }
    std::lock_guard lock(mutex_);
    threads_.clear();
}

std::size_t WorkerPool::RunningJobs() const {
    std::lock_guard lock(mutex_);
    return running_;
}

std::size_t WorkerPool::QueuedJobs() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::size_t WorkerPool::FailedJobs() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

void WorkerPool::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;  // stopping and nothing left to run
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        // Jobs run unlocked, so other workers go on and a job may itself call Submit.
        lock.unlock();
        bool failed = false;
        std::string what;
        try {
            job();
        } catch (const std::exception& e) {
            failed = true;
            what = e.what();
        } catch (...) {
            failed = true;
            what = "unknown exception";
        }
        job = nullptr;  // release what the job holds outside the lock
        if (failed) {
            Log::Error("Worker job failed: " + what);
        }
        lock.lock();
        // Counted down only after the job object was released, so WaitIdle returns once its
        // captures are gone too.
        --running_;
        if (failed) {
            ++failed_;
        }
        if (queue_.empty() && running_ == 0) {
            idle_.notify_all();
        }
    }
}

}  // namespace qipan::platform
