// RoutineRunner: delayed and repeating actions on the game clock.
//
// Delay(s, action) runs the action once, s game seconds from now; Repeat(i,
// action) every i seconds (counted from the planned time, at most once per
// frame, optionally a limited number of times). A routine never fires in the
// frame it was made, so a zero delay means "next frame". A routine given an
// owner object stops silently when that object is destroyed. Stop by handle.
//
// The Scene owns one and steps it once a frame after the tweens; it is given
// the clock it reads (owned by the app context). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"

namespace qipan::platform {

class Clock;

struct RoutineHandle {
    std::uint64_t id = 0;
    bool Valid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineRunner {
public:
    static constexpr int kForever = -1;

    explicit RoutineRunner(Clock& clock) : clock_(clock) {}

    RoutineHandle Delay(double seconds, Callback action, Object* owner = nullptr);
    RoutineHandle Delay(double seconds, std::function<void()> action, Object* owner = nullptr) {
        return Delay(seconds, Callback::FromFunction(std::move(action)), owner);
    }
    // First run `interval` seconds from now, then every `interval`; `times`
    // runs in all (kForever = until stopped). A non-positive interval runs once
    // a frame.
    RoutineHandle Repeat(double interval, Callback action, int times = kForever,
                         Object* owner = nullptr);
    RoutineHandle Repeat(double interval, std::function<void()> action, int times = kForever,
                         Object* owner = nullptr) {
        return Repeat(interval, Callback::FromFunction(std::move(action)), times, owner);
    }

    // True when the routine was still pending.
    bool Stop(RoutineHandle handle);
    // Stops every routine owned by `owner`.
    void StopAll(const Object& owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    // Fires the routines that are due on the clock.
    void Update();

private:
    struct Routine {
        std::uint64_t id = 0;
        double due = 0.0;
        double interval = 0.0;
        int remaining = 1;  // kForever for endless
        std::uint64_t createdFrame = 0;
        bool hasOwner = false;
        const Object* ownerAddress = nullptr;
        WeakRef<Object> owner;
        Callback action;
        bool stopped = false;
    };

    RoutineHandle Add(double delay, double interval, int times, Callback action, Object* owner);

    Clock& clock_;
    std::uint64_t nextId_ = 0;
    std::vector<Routine> routines_;
};

}  // namespace qipan::platform
