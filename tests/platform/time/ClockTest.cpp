/*
 * Checks the frame clock through a driven one, whose time moves only by the seconds a test passes
 * to Step or Advance, and briefly through one that follows real time. A Step makes a frame and
 * sets the game time, the delta and the number of fixed steps due. Real time runs on in full even
 * when suspension or the delta limit holds game time back.
 */
#include <gtest/gtest.h>

#include "platform/time/DrivenClock.h"
#include "platform/time/RealClock.h"

namespace qipan::platform {
namespace {

TEST(Clock, DrivenStepsAdvanceGameAndRealTime) {
    DrivenClock clock;
    EXPECT_EQ(clock.FrameCount(), 0U);
    clock.Step(0.25);
    clock.Step(0.5);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.75);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.5F);
    EXPECT_DOUBLE_EQ(clock.RealTimeSinceStartup(), 0.75);
    EXPECT_EQ(clock.FrameCount(), 2U);
}

TEST(Clock, FramesOfOneNthAddUpToWholeSeconds) {
    for (const int rate : {30, 60, 144}) {
        DrivenClock clock;
        for (int frame = 0; frame < rate; ++frame) {
            clock.Step(1.0 / rate);
        }
        // The comparison is exact on purpose of the test: plain repeated addition of a rounded
        // value such as 1.0 / 30 could end slightly off 1.0.
        EXPECT_EQ(clock.Time(), 1.0) << rate << " frames per second";
    }
}

TEST(Clock, SuspensionStopsGameTimeButNotRealTime) {
    DrivenClock clock;
    clock.Step(1.0);
    clock.SetSuspended(true);
    clock.Step(10.0);
    EXPECT_TRUE(clock.IsSuspended());
    EXPECT_DOUBLE_EQ(clock.Time(), 1.0);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.0F);
    EXPECT_DOUBLE_EQ(clock.RealTimeSinceStartup(), 11.0);
    clock.SetSuspended(false);
    clock.Step(0.5);  // the suspended stretch is not handed out on resume
    EXPECT_DOUBLE_EQ(clock.Time(), 1.5);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.5F);
}

TEST(Clock, TimeAdvancedWithoutAFrameArrivesInTheNextFrame) {
    DrivenClock clock;
    clock.Advance(0.2);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.0);
    clock.Step(0.1);
    EXPECT_NEAR(clock.Time(), 0.3, 1e-12);
}

TEST(Clock, MaxDeltaLimitsOneFrame) {
    DrivenClock clock;
    clock.SetMaxDeltaTime(0.1);
    clock.Step(5.0);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.1);
    EXPECT_DOUBLE_EQ(clock.RealTimeSinceStartup(), 5.0);
}

TEST(Clock, FixedStepsAccumulate) {
    DrivenClock clock;
    clock.SetFixedDeltaTime(0.02);
    // Totals 0.01 | 0.02 | 0.07 | 0.07 | 0.075 | 0.08: steps fall due at every 0.02.
    const double steps[] = {0.01, 0.01, 0.05, 0.0, 0.005, 0.005};
    // Frame 2 takes the total from 0.02 to 0.07, past 0.04 and 0.06, hence two steps in one frame.
    // The 0.01 left over is kept, so frame 5 reaches 0.08 and one more falls due.
    const int expected[] = {0, 1, 2, 0, 0, 1};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        clock.Step(steps[i]);
        EXPECT_EQ(clock.FixedSteps(), expected[i]) << "frame " << i;
    }
}

TEST(Clock, TargetFrameRate) {
    DrivenClock clock;
    EXPECT_EQ(clock.TargetFrameRate(), 60);
    clock.SetTargetFrameRate(30);
    EXPECT_DOUBLE_EQ(clock.TargetFrameInterval(), 1.0 / 30);
    // A rate of 0 yields an interval of 0 instead of a division by zero.
    clock.SetTargetFrameRate(0);
    EXPECT_DOUBLE_EQ(clock.TargetFrameInterval(), 0.0);
}

TEST(Clock, RealClockIsMonotonicAndLimited) {
    RealClock clock;
    EXPECT_DOUBLE_EQ(clock.MaxDeltaTime(), RealClock::kDefaultMaxDelta);
    const double a = clock.RealTimeSinceStartup();
    clock.BeginFrame();
    EXPECT_GE(clock.RealTimeSinceStartup(), a);
    EXPECT_GE(clock.Time(), 0.0);
    // How long the frame really took is unknown here, so only its upper bound can be checked.
    EXPECT_LE(clock.DeltaTime(), RealClock::kDefaultMaxDelta);
}

}  // namespace
}  // namespace qipan::platform
