/*
 * Checks the scheduler's timers, frame entries and updators one rule at a time, on a clock that
 * moves only when a test steps it. Targets write their names into one journal shared through the
 * fixture, so the order of calls across several targets can be compared as a single list. A test
 * registers callbacks, runs frames and then looks at the journal, at the remaining entries or at
 * both. Callbacks are built anew for each call, so finding and removing entries depends on
 * callbacks comparing equal by object and method. Targets are locals of the test, so no frame may
 * run after they are gone.
 */
#include "app/frame/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/time/DrivenClock.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

// A timer target: each member records its name (and the game time) when run,
// and may run an extra action.
class Target {
public:
    Target(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    void Fire() {
        journal_.push_back(name_);
        if (onFire) {
            // Runs a copy, so an action that replaces or clears onFire does not destroy the
            // function object being executed.
            const auto action = onFire;
            action();
        }
    }
    void Other() { journal_.push_back(name_ + ".Other"); }

    // Each call builds a fresh callback object; two of them from the same Target must compare
    // equal.
    OnScheduler FireCb() { return OnScheduler(this, &Target::Fire); }
    OnScheduler OtherCb() { return OnScheduler(this, &Target::Other); }

    std::function<void()> onFire;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { scheduler.SetClock(&clock); }

    // One frame: the clock moves by `seconds`, then the scheduler ticks.
    void Frame(double seconds = 0.0) {
        // The clock has to move first: a timer due exactly at the new time then fires within this
        // same frame.
        clock.Step(seconds);
        scheduler.Update();
    }

    platform::DrivenClock clock;
    Scheduler scheduler;
    std::vector<std::string> journal;
};

TEST_F(SchedulerTest, SameTimerTwiceKeepsOneEntryAnotherTimeMakesASecond) {
    Target a("a", journal);
    struct Case {
        double time;
        bool loop;
        std::size_t entriesAfter;
    };
    const Case cases[] = {
        {1.0, false, 1},  // first
        {1.0, false, 1},  // duplicate (callback made anew)
        {2.0, false, 2},  // another time
        {1.0, true, 3},   // another repeat flag
    };
    // The steps build on one another in a single scheduler, so the expected counts are running
    // totals: 1, 1, 2, 3.
    for (const Case& c : cases) {
        scheduler.AddTimer(c.time, c.loop, a.FireCb());
        EXPECT_EQ(scheduler.TimeEntries().size(), c.entriesAfter) << c.time << " " << c.loop;
    }
    EXPECT_TRUE(scheduler.IsAddTimer(2.0, false, OnScheduler(&a, &Target::Fire)));
    // The same object with another method is another callback, even when delay and flag match.
    EXPECT_FALSE(scheduler.IsAddTimer(2.0, false, a.OtherCb()));
}

TEST_F(SchedulerTest, RemoveTimerWithACallbackMadeAnewRemovesTheEntry) {
    Target a("a", journal);
    Target b("b", journal);
    scheduler.AddTimer(1.0, false, a.FireCb());
    scheduler.AddTimer(1.0, false, b.FireCb());
    scheduler.RemoveTimer(OnScheduler(&a, &Target::Fire));
    scheduler.RemoveTimer(a.OtherCb());  // not there: nothing
    // Removing an empty callback must leave b's entry alone.
    scheduler.RemoveTimer(OnScheduler());
    ASSERT_EQ(scheduler.TimeEntries().size(), 1U);
    Frame(1.0);
    EXPECT_THAT(journal, ElementsAre("b"));
}

TEST_F(SchedulerTest, RepeatingTimerFiresOnThePlannedTimes) {
    Target a("a", journal);
    std::vector<double> fired;
    a.onFire = [&] { fired.push_back(clock.Time()); };
    clock.Step(0.5);  // added at 0.5
    scheduler.AddTimer(2.0, true, a.FireCb());
    // Uneven frames: 0.7 s steps reach 2.6, 3.3 ... the timer fires on the
    // first frame at or past 2.5, 4.5, 6.5 and keeps its own schedule.
    for (int i = 0; i < 10; ++i) {
        // The frames land on 1.2, 1.9, 2.6, 3.3, 4.0, 4.7, 5.4, 6.1, 6.8 and 7.5.
        Frame(0.7);
    }
    ASSERT_EQ(fired.size(), 3U);
    EXPECT_NEAR(fired[0], 2.6, 1e-9);
    EXPECT_NEAR(fired[1], 4.7, 1e-9);
    EXPECT_NEAR(fired[2], 6.8, 1e-9);
    // This line proves the fixed schedule: 2.5 plus three intervals of 2.0 is 8.5. Counting each
    // interval from the moment of firing would give the same three firing times here, but leave
    // 8.8.
    EXPECT_NEAR(scheduler.TimeEntries()[0].RealTime, 8.5, 1e-9);
}

TEST_F(SchedulerTest, LateRepeatingTimerFiresOncePerTick) {
    Target a("a", journal);
    scheduler.AddTimer(1.0, true, a.FireCb());
    Frame(5.0);  // five intervals late
    EXPECT_EQ(journal.size(), 1U);
    // The clock stays at 5.0. The first tick moved the due time from 1.0 to 2.0, so these two
    // ticks fire for 2.0 and 3.0 and leave 4.0.
    Frame(0.0);
    Frame(0.0);
    EXPECT_EQ(journal.size(), 3U);  // catching up one per tick
    EXPECT_NEAR(scheduler.TimeEntries()[0].RealTime, 4.0, 1e-9);
}

TEST_F(SchedulerTest, ZeroSecondTimerAddedDuringATickFiresOnTheNextTick) {
    Target a("a", journal);
    Target b("b", journal);
    // b is due at once, at the very time of the running tick, yet must not join the walk in
    // progress.
    a.onFire = [&] { scheduler.AddTimer(0.0, false, b.FireCb()); };
    scheduler.AddTimer(1.0, false, a.FireCb());
    Frame(1.0);
    EXPECT_THAT(journal, ElementsAre("a"));
    // No time passes; a further tick is enough to fire b.
    Frame(0.0);
    EXPECT_THAT(journal, ElementsAre("a", "b"));
    EXPECT_TRUE(scheduler.TimeEntries().empty());
}

TEST_F(SchedulerTest, EntriesAreWalkedFromTheLastToTheFirst) {
    Target a("a", journal);
    Target b("b", journal);
    Target c("c", journal);
    scheduler.AddTimer(0.0, false, a.FireCb());
    scheduler.AddTimer(0.0, false, b.FireCb());
    scheduler.AddTimer(0.0, false, c.FireCb());
    // Added last but run first: frame entries are handled before timers in a tick.
    scheduler.AddFrame(1, false, a.OtherCb());
    Frame();
    EXPECT_THAT(journal, ElementsAre("a.Other", "c", "b", "a"));
}

TEST_F(SchedulerTest, CallbackRemovingOtherEntriesKeepsTheWalkRight) {
    Target a("a", journal);
    Target b("b", journal);
    Target c("c", journal);
    Target d("d", journal);
    scheduler.AddTimer(0.0, false, a.FireCb());
    scheduler.AddTimer(0.0, false, b.FireCb());
    scheduler.AddTimer(0.0, true, c.FireCb());
    scheduler.AddTimer(0.0, false, d.FireCb());
    // d (walked first) removes c (not yet walked) and a one-shot b removes itself.
    d.onFire = [&] { scheduler.RemoveTimer(c.FireCb()); };
    // b is already gone when its callback returns, so the removal of a finished one-shot must find
    // nothing and leave a to fire.
    b.onFire = [&] { scheduler.RemoveTimer(b.FireCb()); };
    Frame();
    EXPECT_THAT(journal, ElementsAre("d", "b", "a"));
    EXPECT_TRUE(scheduler.TimeEntries().empty());
}

TEST_F(SchedulerTest, OneShotRemovalTakesTheEntryThatFiredEvenAfterInsertions) {
    Target a("a", journal);
    Target b("b", journal);
    Target keep("keep", journal);
    scheduler.AddTimer(9.0, false, keep.FireCb());
    scheduler.AddTimer(0.0, false, a.FireCb());
    // The new entry lands behind a, so the list is keep, a, b when a is dropped. Taking the last
    // entry instead would lose b.
    a.onFire = [&] { scheduler.AddTimer(5.0, false, b.FireCb()); };
    Frame();
    ASSERT_EQ(scheduler.TimeEntries().size(), 2U);
    EXPECT_EQ(scheduler.TimeEntries()[0].Callback, keep.FireCb());
    EXPECT_EQ(scheduler.TimeEntries()[1].Callback, b.FireCb());
}

TEST_F(SchedulerTest, FrameEntriesCountTicks) {
    Target once("once", journal);
    Target loop("loop", journal);
    scheduler.AddFrame(2, false, once.FireCb());
    scheduler.AddFrame(3, true, loop.FireCb());
    std::vector<std::string> perTick;
    // The journal is cleared for each tick, so perTick holds one string per tick, empty when
    // nothing fired. The one-shot runs on tick 2, the repeating entry on ticks 3 and 6.
    for (int tick = 1; tick <= 7; ++tick) {
        journal.clear();
        Frame();
        std::string fired;
        for (const auto& j : journal) {
            fired += j + ",";
        }
        perTick.push_back(fired);
    }
    EXPECT_THAT(perTick, ElementsAre("", "once,", "loop,", "", "", "loop,", ""));
    EXPECT_EQ(scheduler.CurrentFrame(), 7U);
}

TEST_F(SchedulerTest, FrameEntryAddedAfterATickWithOneFrameFiresNextTick) {
    Target a("a", journal);
    // One tick has already passed, so the delay must count from the current frame rather than from
    // frame zero.
    Frame();
    scheduler.AddFrame(1, false, a.FireCb());
    Frame();
    EXPECT_THAT(journal, ElementsAre("a"));
}

TEST_F(SchedulerTest, RemoveFrameTakesTheFirstEqualEntryOnly) {
    Target a("a", journal);
    scheduler.AddFrame(1, false, a.FireCb());
    scheduler.AddFrame(1, false, a.FireCb());  // no duplicate test for frames
    // Two equal entries exist; one removal leaves the other, which fires once.
    scheduler.RemoveFrame(OnScheduler(&a, &Target::Fire));
    Frame();
    EXPECT_THAT(journal, ElementsAre("a"));
}

TEST_F(SchedulerTest, UpdatorsRunEveryTickAfterTheTimers) {
    Target u("u", journal);
    Target t("t", journal);
    // Registered before the timer, yet the journal shows the timer first.
    scheduler.AddUpdator(u.FireCb());
    scheduler.AddTimer(0.0, false, t.FireCb());
    Frame();
    Frame();
    scheduler.RemoveUpdator(OnScheduler(&u, &Target::Fire));
    // The one-shot timer is spent and the updator removed, so the third tick adds nothing.
    Frame();
    EXPECT_THAT(journal, ElementsAre("t", "u", "u"));
}

TEST_F(SchedulerTest, TimersStandStillWhileTheClockIsSuspended) {
    Target a("a", journal);
    scheduler.AddTimer(1.0, false, a.FireCb());
    clock.SetSuspended(true);
    // The step of 5.0 is ignored while suspended; otherwise the timer due at 1.0 would fire here.
    Frame(5.0);
    EXPECT_TRUE(journal.empty());
    clock.SetSuspended(false);
    Frame(1.0);
    EXPECT_THAT(journal, ElementsAre("a"));
}

}  // namespace
}  // namespace qipan
