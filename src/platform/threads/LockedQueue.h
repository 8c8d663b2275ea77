#pragma once

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace qipan::platform {

// A queue that any thread may add to, and one consumer takes out as a batch.
// The lock is held only to add or to move items out, never while the
// consumer works through them, so items added meanwhile wait for the next take.
template <typename T>
class LockedQueue {
public:
    void Push(T item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    // Everything queued so far, in order; the queue is left empty.
    std::vector<T> TakeAll() {
        std::vector<T> out;
        std::lock_guard lock(mutex_);
        out.swap(items_);
        return out;
    }

    // Moves out, in order, the items for which `ready` holds; keeps the rest.
    template <typename Predicate>
    std::vector<T> TakeIf(Predicate ready) {
        std::vector<T> out;
        std::lock_guard lock(mutex_);
        std::vector<T> keep;
        for (auto& item : items_) {
            if (ready(static_cast<const T&>(item))) {
                out.push_back(std::move(item));
            } else {
                keep.push_back(std::move(item));
            }
        }
        items_.swap(keep);
        return out;
    }

    std::size_t Size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

    bool Empty() const { return Size() == 0; }

    void Clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<T> items_;
};

}  // namespace qipan::platform
