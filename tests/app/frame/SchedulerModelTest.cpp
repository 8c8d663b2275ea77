// The scheduler against a plain model of its rules: timers whose callbacks
// add and remove timers at random, checked call by call. The model walks a
// snapshot of the entry ids from the last to the first and looks each entry
// up again after its callback ran, which is the rule in its simplest form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/frame/Scheduler.h"
#include "platform/time/DrivenClock.h"

namespace qipan {
namespace {

// With only 12 targets, four delays and two repeat flags there are 96 distinct timers, so random
// adds and removals often meet an entry that already exists.
constexpr int kTargets = 12;

// What a firing callback does to the timers, drawn from one random stream.
struct Ops {
    virtual ~Ops() = default;
    virtual void Add(double time, bool loop, int target) = 0;
    virtual void Remove(int target) = 0;
};

// Both sides run this one function on generators seeded alike. The draws stay in step only while
// callbacks fire in the same order, so one extra draw on either side derails the rest of that
// seed's run.
void Script(std::mt19937& rng, Ops& ops) {
    const int actions = static_cast<int>(rng() % 3);
    for (int i = 0; i < actions; ++i) {
        const int target = static_cast<int>(rng() % kTargets);
        if (rng() % 2 == 0) {
            ops.Add(static_cast<double>(rng() % 4) * 0.5, rng() % 2 == 0, target);
        } else {
            ops.Remove(target);
        }
    }
}

class Model : public Ops {
public:
    struct Entry {
        std::uint32_t id;
        double realTime;
        double time;
        bool loop;
        int target;
    };

    // A duplicate has the same target, delay and repeat flag; its due time plays no part. Exact
    // comparison of doubles works because the delays are multiples of 0.5.
    void Add(double time, bool loop, int target) override {
        for (const Entry& e : entries) {
            if (e.target == target && e.time == time && e.loop == loop) {
                return;
            }
        }
        // Ids only grow and are not reused, so an id in a snapshot cannot come to mean a newer
        // entry.
        entries.push_back(Entry{++allot, now + time, time, loop, target});
    }
    // Takes just the first entry of the target, whatever its delay or flag; further entries of
    // that target stay.
    void Remove(int target) override {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.target == target; });
        if (it != entries.end()) {
            entries.erase(it);
        }
    }
    // Takes the absolute time, while Real::Tick takes the step.
    void Tick(double time) {
        now = time;
        std::vector<std::uint32_t> ids;
        for (const Entry& e : entries) {
            ids.push_back(e.id);
        }
        // An entry added by a callback is missing from ids, so even a zero delay waits for the
        // next tick.
        for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
            auto find = [&] {
                return std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return e.id == *id; });
            };
            auto it = find();
            // The entry may have been erased by an earlier callback of this tick. One due exactly
            // now does fire.
            if (it == entries.end() || it->realTime > now) {
                continue;
            }
            const int target = it->target;
            journal.push_back(target);
            Script(rng, *this);
            // Script may have grown or shrunk the vector, which invalidates the iterator, so the
            // entry is looked up again by id.
            it = find();
            if (it != entries.end()) {
                if (it->loop) {
                    // The next due time counts from the planned one, not from now. A repeating
                    // entry with zero delay stays due and fires on each tick.
                    it->realTime += it->time;
                } else {
                    entries.erase(it);
                }
            }
        }
    }

    std::vector<Entry> entries;
    std::vector<int> journal;
    std::mt19937 rng;
    std::uint32_t allot = 0;
    double now = 0.0;
};

// The real scheduler driven by the same script.
class Real : public Ops {
public:
    struct Target {
        Real* owner;
        int index;
        void Fire() {
            // Recorded before Script runs, in the same order as Model::Tick.
            owner->journal.push_back(index);
            Script(owner->rng, *owner);
        }
    };

    // Targets hold this object's address and callbacks point into the vector, so a Real must stay
    // where it was built and targets must not grow afterwards.
    Real() {
        for (int i = 0; i < kTargets; ++i) {
            targets.push_back(Target{this, i});
        }
        scheduler.SetClock(&clock);
    }
    OnScheduler Cb(int target) {
        return OnScheduler(&targets[static_cast<std::size_t>(target)], &Target::Fire);
    }
    void Add(double time, bool loop, int target) override {
        scheduler.AddTimer(time, loop, Cb(target));
    }
    void Remove(int target) override { scheduler.RemoveTimer(Cb(target)); }
    void Tick(double step) {
        clock.Step(step);
        scheduler.Update();
    }

    std::vector<Target> targets;
    platform::DrivenClock clock;
    Scheduler scheduler;
    std::vector<int> journal;
    std::mt19937 rng;
};

TEST(SchedulerModelTest, RandomAddsAndRemovalsFromCallbacksMatchTheModel) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Model model;
        Real real;
        model.rng.seed(seed);
        real.rng.seed(seed);
        // Setup has its own generator, leaving the two script streams untouched before the first
        // tick.
        std::mt19937 setup(seed * 7919U);
        for (int i = 0; i < 20; ++i) {
            const double time = static_cast<double>(setup() % 4) * 0.5;
            const bool loop = setup() % 2 == 0;
            const int target = static_cast<int>(setup() % kTargets);
            model.Add(time, loop, target);
            real.Add(time, loop, target);
        }
        double now = 0.0;
        for (int tick = 0; tick < 30; ++tick) {
            // 0.25 is exact in binary, so this sum carries no rounding error.
            now += 0.25;
            model.Tick(now);
            real.Tick(0.25);
            // Compares the whole history and stops at the first difference, since later ticks
            // would only repeat it.
            ASSERT_EQ(real.journal, model.journal) << "seed " << seed << " tick " << tick;
            ASSERT_EQ(real.scheduler.TimeEntries().size(), model.entries.size()) << "seed " << seed;
        }
        // Guards against a seed that passes because nothing fired.
        EXPECT_FALSE(model.journal.empty());
    }
}

}  // namespace
}  // namespace qipan
