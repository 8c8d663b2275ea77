/*
 * Checks delayed and repeating callbacks on a runner whose clock the tests step by hand. Frame
 * moves the clock and then updates the runner, and callbacks count their runs in captured locals,
 * so the checks after a frame show what ran in it. Later tests bring in a Scene on the same clock,
 * for routines tied to an object and for the scene's own runner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"

namespace qipan::platform {
namespace {

class RoutineTest : public ::testing::Test {
protected:
    // One frame of `dt` seconds.
    void Frame(double dt) {
        // The clock moves first, because the runner would otherwise judge due times by the
        // previous frame's time.
        clock.Step(dt);
        runner.Update();
    }
    DrivenClock clock;
    RoutineRunner runner{clock};
};

TEST_F(RoutineTest, DelayRunsOnceWhenDue) {
    int runs = 0;
    runner.Delay(1.0, [&] { ++runs; });
    Frame(0.5);
    EXPECT_EQ(runs, 0);
    Frame(0.49);
    EXPECT_EQ(runs, 0);
    // The three steps add up to 1.0 s, so a delay runs when it is exactly due, not only once it is
    // past.
    Frame(0.01);
    EXPECT_EQ(runs, 1);
    Frame(5.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(runner.Count(), 0U);
}

TEST_F(RoutineTest, FramesOfASixtiethReachAHalfSecondDelayOnTheThirtiethFrame) {
    int firedOnFrame = 0;
    runner.Delay(0.5, [&] { firedOnFrame = static_cast<int>(clock.FrameCount()); });
    // Thirty steps of 1/60 may not sum to exactly 0.5 in floating point, yet the callback must not
    // slip to the next frame. The 31st frame is there so that such a slip would show as 31 rather
    // than 0.
    for (int frame = 0; frame < 31; ++frame) {
        Frame(1.0 / 60.0);
    }
    EXPECT_EQ(firedOnFrame, 30);
}

TEST_F(RoutineTest, ZeroDelayMeansNextFrame) {
    int runs = 0;
    clock.Step(0.1);
    runner.Delay(0.0, [&] { ++runs; });
    runner.Update();  // same frame as the Delay call
    EXPECT_EQ(runs, 0);
    // No time passes here, but it is a new frame, and that is enough for a zero delay.
    Frame(0.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutineTest, RepeatKeepsThePlannedTimes) {
    std::vector<double> fired;
    runner.Repeat(2.0, [&] { fired.push_back(clock.Time()); });
    // Uneven frames: 0.7 s each. Planned 2, 4, 6 land in the frames at 2.1, 4.2, 6.3.
    for (int i = 0; i < 9; ++i) {
        Frame(0.7);
    }
    // ASSERT, because the indexing below would read past the end of a shorter vector.
    ASSERT_EQ(fired.size(), 3U);
    EXPECT_NEAR(fired[0], 2.1, 1e-9);
    EXPECT_NEAR(fired[1], 4.2, 1e-9);
    EXPECT_NEAR(fired[2], 6.3, 1e-9);
}

TEST_F(RoutineTest, LateRepeatFiresOncePerFrame) {
    int runs = 0;
    runner.Repeat(1.0, [&] { ++runs; });
    // Planned times 1, 2 and 3 have passed at 3.5 s, so three frames get one run each and the
    // fourth finds nothing due before 4.
    Frame(3.5);
    EXPECT_EQ(runs, 1);
    Frame(0.0);  // catches up one planned time per frame
    EXPECT_EQ(runs, 2);
    Frame(0.0);
    EXPECT_EQ(runs, 3);
    Frame(0.0);
    EXPECT_EQ(runs, 3);
}

TEST_F(RoutineTest, RepeatWithCountAndStopByHandle) {
    int limited = 0;
    int stopped = 0;
    runner.Repeat(
        1.0, [&] { ++limited; }, 2);
    RoutineHandle h = runner.Repeat(1.0, [&] { ++stopped; });
    Frame(1.0);
    EXPECT_TRUE(runner.IsRunning(h));
    EXPECT_TRUE(runner.Stop(h));
    EXPECT_FALSE(runner.Stop(h));
    EXPECT_FALSE(runner.IsRunning(h));
    // Six frames in all would give six runs each: the count ends one routine after 2, and Stop
    // ended the other after 1.
    for (int i = 0; i < 5; ++i) {
        Frame(1.0);
    }
    EXPECT_EQ(limited, 2);
    EXPECT_EQ(stopped, 1);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndAddOthers) {
    int runs = 0;
    int added = 0;
    // Declared ahead of the lambda, which reads it by reference when it runs, after the
    // assignment.
    RoutineHandle self;
    self = runner.Repeat(1.0, [&] {
        ++runs;
        runner.Stop(self);
        runner.Delay(0.0, [&] { ++added; });
    });
    Frame(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(added, 0);  // made during this frame's step
    Frame(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(added, 1);
}

TEST_F(RoutineTest, OwnerDestroyedStopsSilently) {
    Scene scene(clock);
    Object* owner = scene.CreateObject("owner");
    Object* other = scene.CreateObject("other");
    int runs = 0;
    runner.Repeat(
        1.0, [&] { ++runs; }, RoutineRunner::kForever, owner);
    runner.Repeat(
        1.0, [&] { runs += 100; }, RoutineRunner::kForever, other);
    Frame(1.0);
    EXPECT_EQ(runs, 101);
    owner->Destroy();
    // One routine ends through its destroyed owner, the other through StopAll. Adding 1 and 100
    // shows which of them ran.
    runner.StopAll(*other);
    Frame(1.0);
    EXPECT_EQ(runs, 101);
    EXPECT_EQ(runner.Count(), 0U);
}

TEST_F(RoutineTest, SceneStepsItsRoutinesOnItsClock) {
    Scene scene(clock);
    int runs = 0;
    scene.Routines().Delay(0.5, [&] { ++runs; });
    // Frame would update the fixture's runner, not the scene's, so the clock and scene are stepped
    // directly.
    clock.Step(0.5);
    scene.Update();
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutineTest, RejectsEmptyActions) {
    // An empty callback, or a repeat count of zero, is answered with an invalid handle.
    EXPECT_FALSE(runner.Delay(1.0, Callback()).Valid());
    EXPECT_FALSE(runner
                     .Repeat(
                         1.0, [] {}, 0)
                     .Valid());
}

}  // namespace
}  // namespace qipan::platform
