// Scheduler: main-thread timers counted in ticks or in game-clock seconds,
// ticked once per frame by the application root.
//
// One tick: the tick count goes up; frame entries, then time entries, are
// walked from the last to the first and the due ones run (a one-shot entry
// is then removed, a repeating one moves on by its interval, counted from
// the planned time, so a late timer fires at most once per tick); then the
// every-frame callbacks run. Entries added while a walk runs first fire on a
// later tick; callbacks may remove entries.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "app/frame/FrameScheduler.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/TimeScheduler.h"

namespace qipan {

namespace platform {
class Clock;
}  // namespace platform

class Scheduler final {
public:
    // The process-wide scheduler, made on first use.
    static Scheduler& Instance();

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The game clock time entries are measured on; without one the game time
    // reads 0. The clock must outlive its use here.
    void SetClock(const platform::Clock* clock) { clock_ = clock; }
    const platform::Clock* GetClock() const { return clock_; }
    double GameTime() const;

    void Update();

    void AddFrame(std::uint32_t frame, bool loop, const OnScheduler& callback);
    void RemoveFrame(const OnScheduler& callback);
    // Adds a timer `time` seconds from now unless an equal one exists
    // (IsAddTimer).
    void AddTimer(double time, bool loop, const OnScheduler& callback);
    bool IsAddTimer(double time, bool loop, const OnScheduler& callback) const;
    void RemoveTimer(const OnScheduler& callback);
    void AddUpdator(const OnScheduler& callback);
    void RemoveUpdator(const OnScheduler& callback);

    std::uint32_t CurrentFrame() const { return _curFrame; }
    const std::vector<FrameScheduler>& FrameEntries() const { return _frameDelegates; }
    const std::vector<TimeScheduler>& TimeEntries() const { return _timeSchedulers; }
    // Forgets every entry and restarts the tick count (application quit, tests).
    void Clear();

private:
    template <class Entry, class Due, class Advance>
    void Walk(std::vector<Entry>& entries, Due due, Advance advance);

    std::vector<FrameScheduler> _frameDelegates;
    std::vector<TimeScheduler> _timeSchedulers;
    std::vector<OnScheduler> _updateScheduler;
    std::uint32_t _curFrame = 0;
    std::uint32_t _curAllotID = 0;
    // Bumped by every add and removal, so a walk knows when to re-find its place.
    std::uint64_t version_ = 0;
    const platform::Clock* clock_ = nullptr;
};

}  // namespace qipan
