/*
 * Keeps a list of timed actions and runs those that are due whenever Update is called. Delay and
 * Repeat both go through Add, which records the due time, the current frame and the owner. Stop
 * and StopAll only set a flag; entries are erased at the end of Update, so indices hold while
 * actions run. A routine whose owner is gone counts as not running even before Update drops it.
 */
#include "platform/core/RoutineRunner.h"

#include <algorithm>

#include "platform/time/Clock.h"

namespace qipan::platform {

RoutineHandle RoutineRunner::Add(double delay, double interval, int times, Callback action,
                                 Object* owner) {
    // Nothing to run gives a handle with id 0, which is not valid. Real ids start at 1, as nextId_
    // is raised before use.
    if (action.Empty() || times == 0) {
        return {};
    }
    Routine r;
    r.id = ++nextId_;
    r.due = clock_.Time() + std::max(0.0, delay);
    r.interval = interval;
    r.remaining = times < 0 ? kForever : times;
    r.createdFrame = clock_.FrameCount();
    // Kept apart from the weak reference, which is empty both for a routine that never had an
    // owner and for one whose owner is gone.
    r.hasOwner = owner != nullptr;
    r.ownerAddress = owner;
    r.owner = WeakRef<Object>(owner);
    r.action = std::move(action);
    routines_.push_back(std::move(r));
    return {nextId_};
}

RoutineHandle RoutineRunner::Delay(double seconds, Callback action, Object* owner) {
    return Add(seconds, 0.0, 1, std::move(action), owner);
}

RoutineHandle RoutineRunner::Repeat(double interval, Callback action, int times, Object* owner) {
    return Add(interval, interval, times, std::move(action), owner);
}

bool RoutineRunner::Stop(RoutineHandle handle) {
    for (Routine& r : routines_) {
        if (r.id == handle.id && !r.stopped) {
            r.stopped = true;
            return true;
        }
    }
    return false;
}

void RoutineRunner::StopAll(const Object& owner) {
    for (Routine& r : routines_) {
        // Compares the stored address, because the weak reference no longer yields an owner that
        // is already marked destroyed.
        if (r.hasOwner && r.ownerAddress == &owner) {
            r.stopped = true;
        }
    }
}

void RoutineRunner::StopAll() {
    for (Routine& r : routines_) {
        r.stopped = true;
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const Routine& r) {
        return r.id == handle.id && !r.stopped && (!r.hasOwner || r.owner);
    });
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(),
                      [](const Routine& r) { return !r.stopped && (!r.hasOwner || r.owner); }));
}

void RoutineRunner::Update() {
    const double now = clock_.Time();
    const std::uint64_t frame = clock_.FrameCount();
    // Only routines that existed when the step began; actions may add more.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine& r = routines_[i];
        if (r.stopped) {
            continue;
        }
        if (r.hasOwner && !r.owner) {
            r.stopped = true;
            continue;
        }
        if (r.createdFrame == frame || r.due > now) {
            continue;
        }
        // The count is lowered before the action runs, so during its last run the routine already
        // reports as stopped.
        if (r.remaining != kForever && --r.remaining == 0) {
            r.stopped = true;
        } else {
            // Counts from the planned time, so lateness does not add up: with an interval of 1, a
            // run due at 5.0 that fires at 5.3 is next due at 6.0. After a long frame the missed
            // runs follow one per Update.
            r.due = r.interval > 0.0 ? r.due + r.interval : now;
        }
        // Copy: the action may add routines and move the vector.
        Callback action = r.action;
        action();
    }
    std::erase_if(routines_, [](const Routine& r) { return r.stopped; });
}

}  // namespace qipan::platform
