#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace qipan::platform {

// Limits how many jobs run at once: Acquire blocks while `limit` slots are
// taken, Release frees one. Used to keep at most N worker jobs in flight.
class JobSlots {
public:
    explicit JobSlots(std::size_t limit) : limit_(limit == 0 ? 1 : limit) {}

    void Acquire() {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [this] { return taken_ < limit_; });
        ++taken_;
    }

    // Takes a slot only when one is free at once.
    bool TryAcquire() {
        std::lock_guard lock(mutex_);
        if (taken_ >= limit_) {
            return false;
        }
        ++taken_;
        return true;
    }

    void Release() {
        {
            std::lock_guard lock(mutex_);
            if (taken_ > 0) {
                --taken_;
            }
        }
        freed_.notify_one();
    }

    std::size_t Taken() const {
        std::lock_guard lock(mutex_);
        return taken_;
    }

    std::size_t Limit() const { return limit_; }

private:
    const std::size_t limit_;
    mutable std::mutex mutex_;
    std::condition_variable freed_;
    std::size_t taken_ = 0;
};

}  // namespace qipan::platform
