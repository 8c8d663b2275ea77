#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qipan::platform {

// A fixed set of worker threads taking jobs from one queue in order.
// A job that throws is logged as an error and counted; the worker goes on.
// Shutdown (also run by the destructor) refuses new jobs, lets the queued
// and running ones finish, and joins the threads.
class WorkerPool {
public:
    using Job = std::function<void()>;

    // `atThreadEnd`, when given, runs on each worker as its thread ends
    // (after its last job): where what a library keeps per thread (SDL's
    // error buffer) is freed for threads it did not start.
    explicit WorkerPool(std::size_t threadCount, const std::function<void()>& atThreadEnd = {});
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues a job; false (and the job is dropped) once shut down or when the
    // job is empty.
    bool Submit(Job job);

    // Blocks until the queue is empty and no job runs.
    void WaitIdle();

    void Shutdown();

    std::size_t ThreadCount() const { return threads_.size(); }
    // Jobs running at this moment.
    std::size_t RunningJobs() const;
    // Jobs queued and not yet started.
    std::size_t QueuedJobs() const;
    // Jobs that ended with an exception so far.
    std::size_t FailedJobs() const;

private:
    void WorkerLoop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::size_t running_ = 0;
    std::size_t failed_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace qipan::platform
