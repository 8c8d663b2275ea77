// One scheduler tick over 100 entries, and one message dispatch to 20
// observers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/frame/IObserver.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/Scheduler.h"
#include "platform/time/DrivenClock.h"

namespace {

using namespace qipan;

// Callback target: each scheduler entry gets its own instance, so a firing costs one member call
// and one increment.
class Counter {
public:
    void Tick() { ++count; }
    std::uint64_t count = 0;
};

// 100 entries: 50 frame entries and 50 timers. With `due` every entry
// repeats and fires each tick (interval 0 / 1 frame); without it none is due.
void SchedulerTick(benchmark::State& state, bool due) {
    // Declared before the scheduler, which holds its address, and so destroyed after it.
    platform::DrivenClock clock;
    Scheduler scheduler;
    scheduler.SetClock(&clock);
    // Sized in full before any address is taken. Growing the vector later could move the counters
    // and leave the callbacks pointing at freed memory.
    std::vector<Counter> targets(100);
    for (int i = 0; i < 50; ++i) {
        scheduler.AddFrame(due ? 1 : 1000000, true, OnScheduler(&targets[i], &Counter::Tick));
        // Timers use the upper half of the vector: pass 0 binds targets[0] to a frame entry and
        // targets[50] to a timer.
        scheduler.AddTimer(due ? 0.0 : 1e9, true, OnScheduler(&targets[50 + i], &Counter::Tick));
    }
    for (auto _ : state) {
        // Time moves only here, by a sixtieth of a second, so the ticks don't depend on how fast
        // the loop really runs.
        clock.Step(1.0 / 60.0);
        scheduler.Update();
    }
    benchmark::DoNotOptimize(targets[0].count);
}

void BM_SchedulerTick100Due(benchmark::State& state) {
    SchedulerTick(state, true);
}
void BM_SchedulerTick100Idle(benchmark::State& state) {
    SchedulerTick(state, false);
}
BENCHMARK(BM_SchedulerTick100Due);
BENCHMARK(BM_SchedulerTick100Idle);

class CountingObserver : public IObserver {
public:
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        // Must match the id sent in BM_MessageDispatch20, or the handler would have nothing to
        // count.
        return std::vector<std::uint32_t>{7};
    }
    void NotificationHandle(std::uint32_t, const MessageContent& content) override {
        // The benchmark's message has two items, so each delivery adds 2.
        count += content.size();
    }
    std::uint64_t count = 0;
};

void BM_MessageDispatch20(benchmark::State& state) {
    MessageCenter center;
    center.Initialize();
    std::vector<CountingObserver> observers(20);
    for (auto& o : observers) {
        center.RegisterObserver(o);
    }
    const MessageContent content{std::any(3), std::any(true)};
    for (auto _ : state) {
        center.SendNotification(7, content);
    }
    benchmark::DoNotOptimize(observers[0].count);
}
BENCHMARK(BM_MessageDispatch20);

}  // namespace
