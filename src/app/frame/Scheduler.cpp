/*
 * Runs callbacks planned by tick count, by game time or for every tick. Update hands the frame
 * list and then the time list to Walk, which fires what is due and then reschedules or erases it.
 * Both lists share one id counter and one version counter, which let Walk keep its place while
 * callbacks add and remove entries.
 */
#include "app/frame/Scheduler.h"

#include <algorithm>
#include <memory>

#include "platform/time/Clock.h"

namespace qipan {

Scheduler& Scheduler::Instance() {
    static Scheduler instance;
    return instance;
}

double Scheduler::GameTime() const {
    return clock_ != nullptr ? clock_->Time() : 0.0;
}

// Entries are appended with rising ids and removal keeps the order, so every
// list is sorted by id: a walk can always find its place again by id after a
// callback changed the list.
template <class Entry, class Due, class Advance>
void Scheduler::Walk(std::vector<Entry>& entries, Due due, Advance advance) {
    // Ids above this mark belong to entries added by this walk's own callbacks; they are passed
    // over.
    const std::uint32_t newestAtStart = _curAllotID;
    std::size_t i = entries.size();
    while (i > 0) {
        --i;
        Entry& entry = entries[i];
        if (entry.ID > newestAtStart || !due(entry)) {
            continue;
        }
        const std::uint32_t id = entry.ID;
        const std::uint64_t before = version_;
        const OnScheduler callback = entry.Callback;  // the entry may go away while it runs
        callback();
        if (version_ != before) {
            // Positions may have shifted, so the fired entry is looked up by id. With ids 3, 5, 8,
            // if 5 removes itself the list is 3, 8 and the search lands on index 1; the loop then
            // steps down to 3.
            auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                       [](const Entry& e, std::uint32_t v) { return e.ID < v; });
            i = static_cast<std::size_t>(it - entries.begin());
            if (it == entries.end() || it->ID != id) {
                continue;  // removed by its callback; walk on from the entry before
            }
        }
        Entry& fired = entries[i];
        if (fired.IsLoop) {
            advance(fired);
        } else {
            // A one-shot entry stays listed while its callback runs, so an AddTimer made there
            // with the same time, loop flag and callback adds nothing.
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            ++version_;
        }
    }
}

void Scheduler::Update() {
    ++_curFrame;
    Walk(
        _frameDelegates, [this](const FrameScheduler& e) { return e.RealFrame <= _curFrame; },
        [](FrameScheduler& e) { e.RealFrame += e.Frame; });
    // Read once, after the frame callbacks. A 0.5 s loop planned for 2.0 and reached at 3.2 fires
    // once, moves to 2.5 and is due again next tick.
    const double now = GameTime();
    Walk(
        _timeSchedulers, [now](const TimeScheduler& e) { return e.RealTime <= now; },
        [](TimeScheduler& e) { e.RealTime += e.Time; });
    // The size is read again each round, so an updator added by a callback here still runs in this
    // tick.
    for (std::size_t i = 0; i < _updateScheduler.size(); ++i) {
        const OnScheduler callback = _updateScheduler[i];
        callback();
    }
}

void Scheduler::AddFrame(std::uint32_t frame, bool loop, const OnScheduler& callback) {
    ++_curAllotID;
    // Added at tick 10 with frame 3, the entry fires at tick 13, and a loop again at 16. Equal
    // callbacks are not filtered, and RemoveFrame takes out only the oldest.
    _frameDelegates.push_back(
        FrameScheduler{_curAllotID, frame, _curFrame + frame, loop, callback});
    ++version_;
}

void Scheduler::RemoveFrame(const OnScheduler& callback) {
    auto it = std::find_if(_frameDelegates.begin(), _frameDelegates.end(),
                           [&](const FrameScheduler& e) { return e.Callback == callback; });
    if (it != _frameDelegates.end()) {
        _frameDelegates.erase(it);
        ++version_;
    }
}

bool Scheduler::IsAddTimer(double time, bool loop, const OnScheduler& callback) const {
    return std::any_of(_timeSchedulers.begin(), _timeSchedulers.end(), [&](const TimeScheduler& e) {
        return e.Callback == callback && e.Time == time && e.IsLoop == loop;
    });
}

void Scheduler::AddTimer(double time, bool loop, const OnScheduler& callback) {
    if (IsAddTimer(time, loop, callback)) {
        // The existing timer keeps its planned time, so adding it again does not restart the wait.
        return;
    }
    ++_curAllotID;
    _timeSchedulers.push_back(TimeScheduler{_curAllotID, GameTime() + time, time, loop, callback});
    ++version_;
}

void Scheduler::RemoveTimer(const OnScheduler& callback) {
    if (callback.Empty()) {
        return;
    }
    auto it = std::find_if(_timeSchedulers.begin(), _timeSchedulers.end(),
                           [&](const TimeScheduler& e) { return e.Callback == callback; });
    if (it != _timeSchedulers.end()) {
        _timeSchedulers.erase(it);
        ++version_;
    }
}

void Scheduler::AddUpdator(const OnScheduler& callback) {
    _updateScheduler.push_back(callback);
}

void Scheduler::RemoveUpdator(const OnScheduler& callback) {
    auto it = std::find(_updateScheduler.begin(), _updateScheduler.end(), callback);
    if (it != _updateScheduler.end()) {
        _updateScheduler.erase(it);
    }
}

void Scheduler::Clear() {
    _frameDelegates.clear();
    _timeSchedulers.clear();
    _updateScheduler.clear();
    _curFrame = 0;
    // Ids keep rising so entries added after a clear sort after older ones.
    ++version_;
}

}  // namespace qipan
