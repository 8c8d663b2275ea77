/*
 * Checks tweens that a scene runs on a hand-stepped clock: plain values, transforms, rects and
 * fades. Frame moves the clock and updates the scene, which steps its tween runner. Tweens are set
 * up by chained calls right after they are made, before the first frame, and their callbacks write
 * to captured locals that the tests compare at chosen times. The rest covers how a tween ends: by
 * finishing, by being killed, or through a destroyed target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TweenRunner.h"
#include "platform/time/DrivenClock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Fade.h"
#include "platform/ui/Image.h"

namespace qipan::platform {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void Frame(double dt) {
        // The scene reads this clock, so it has to move before the update for the tweens to see
        // the frame's time.
        clock.Step(dt);
        scene.Update();
    }
    TweenRunner& tweens() { return scene.Tweens(); }

    // The order matters: members are initialised as declared, the scene is built on the clock, and
    // obj is made by the scene.
    DrivenClock clock;
    Scene scene{clock};
    Object* obj = scene.CreateObject("obj");
};

TEST_F(TweenTest, ValueFollowsTheEasing) {
    struct Case {
        Ease ease;
        float at25;
        float at50;
    };
    // At a quarter of the time, OutQuad gives 1 - 0.75 * 0.75 = 0.4375, InQuad 0.25 * 0.25 =
    // 0.0625 and InOutQuad 2 * 0.0625 = 0.125, each times 100.
    const std::vector<Case> cases = {
        {Ease::Linear, 25.0F, 50.0F},
        {Ease::OutQuad, 43.75F, 75.0F},
        {Ease::InQuad, 6.25F, 25.0F},
        {Ease::InOutQuad, 12.5F, 50.0F},
    };
    for (const Case& c : cases) {
        float value = -1.0F;
        tweens().Value(0.0F, 100.0F, 1.0F, [&](float v) { value = v; }).SetEase(c.ease);
        Frame(0.25);
        EXPECT_NEAR(value, c.at25, 1e-3) << static_cast<int>(c.ease);
        Frame(0.25);
        EXPECT_NEAR(value, c.at50, 1e-3) << static_cast<int>(c.ease);
        Frame(0.5);
        EXPECT_NEAR(value, 100.0F, 1e-4);
        // The cases share one runner, so this frame also confirms that the finished tween has left
        // before the next case starts.
        Frame(0.1);
        EXPECT_EQ(tweens().Count(), 0U);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCompletionRunsOnce) {
    float value = 0.0F;
    int done = 0;
    tweens().Value(0.0F, 1.0F, 2.0F, [&](float v) { value = v; }).OnComplete([&] { ++done; });
    Frame(1.0);
    // Halfway through, OutQuad stands at 1 - 0.5 * 0.5 = 0.75, where a linear tween would give
    // 0.5.
    EXPECT_NEAR(value, 0.75F, 1e-4);
    EXPECT_EQ(done, 0);
    // This frame ends at 2.5 s, past the 2 s duration, and the value must stop at the end rather
    // than overshoot.
    Frame(1.5);
    EXPECT_FLOAT_EQ(value, 1.0F);
    EXPECT_EQ(done, 1);
    Frame(1.0);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, MovesStartFromWhereTheTargetIsWhenTheyStart) {
    Transform& t = obj->GetTransform();
    t.SetLocalPosition({10, 0, 0});
    tweens().MoveLocal(t, {20, 10, 0}, 1.0F).SetEase(Ease::Linear).SetDelay(0.5F);
    t.SetLocalPosition({0, 0, 0});  // moved before the delay ended: that is the start
    // The delay uses up this whole frame, so the move is at its start.
    Frame(0.5);
    EXPECT_NEAR(t.LocalPosition().x, 0.0F, 1e-4);
    Frame(0.5);
    // Halfway from 0 to 20. A start taken when the tween was made, at x 10, would give 15 here.
    EXPECT_NEAR(t.LocalPosition().x, 10.0F, 1e-4);
    EXPECT_NEAR(t.LocalPosition().y, 5.0F, 1e-4);
}

TEST_F(TweenTest, WorldMoveAnchoredMoveScaleAndFades) {
    Object* parent = scene.CreateObject("parent");
    parent->GetTransform().SetLocalPosition({100, 0, 0});
    Object* child = parent->CreateChild("child");
    auto* rect = obj->AddComponent<RectTransform>();
    auto* image = obj->AddComponent<Image>();
    auto* group = obj->AddComponent<CanvasGroup>();
    // World coordinates: the child starts at x 100 through its parent, so halfway to 200 is 150.
    // At the end its local x is 200 - 100 = 100.
    tweens().Move(child->GetTransform(), {200, 40, 0}, 1.0F).SetEase(Ease::Linear);
    tweens().MoveAnchored(*rect, {50, -50}, 1.0F).SetEase(Ease::Linear);
    tweens().Scale(obj->GetTransform(), {3, 3, 1}, 1.0F).SetEase(Ease::Linear);
    Fade(tweens(), *image, 0.0F, 1.0F).SetEase(Ease::Linear);
    Fade(tweens(), *group, 0.5F, 1.0F).SetEase(Ease::Linear);
    // All five tweens run side by side, four of them on obj, where each changes its own property.
    // Scale goes from 1 to 3 and passes 2, and the group's alpha goes from 1 to 0.5 and passes
    // 0.75.
    Frame(0.5);
    EXPECT_NEAR(child->GetTransform().Position().x, 150.0F, 1e-3);
    EXPECT_NEAR(child->GetTransform().Position().y, 20.0F, 1e-3);
    EXPECT_NEAR(rect->AnchoredPosition().x, 25.0F, 1e-3);
    EXPECT_NEAR(obj->GetTransform().LocalScale().x, 2.0F, 1e-3);
    EXPECT_NEAR(image->Alpha(), 0.5F, 1e-4);
    EXPECT_NEAR(group->Alpha(), 0.75F, 1e-4);
    Frame(0.5);
    EXPECT_NEAR(child->GetTransform().Position().x, 200.0F, 1e-3);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 100.0F, 1e-3);
    EXPECT_NEAR(image->Alpha(), 0.0F, 1e-4);
}

TEST_F(TweenTest, LocalXMoveWithAStepCallback) {
    Transform& t = obj->GetTransform();
    std::vector<float> seen;
    // The callback runs after the tween has written its value, so the first entry is already 24,
    // half of 48.
    tweens().MoveLocalX(t, 48.0F, 0.5F).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(t.LocalPosition().x);
    });
    Frame(0.25);
    t.SetLocalPosition({t.LocalPosition().x, 7.0F, 0.0F});  // y is not the tween's
    Frame(0.25);
    // The tween ended with the previous frame, so this one must add no third entry.
    Frame(0.25);
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_NEAR(seen[0], 24.0F, 1e-4);
    EXPECT_FLOAT_EQ(seen[1], 48.0F);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 7.0F);
}

TEST_F(TweenTest, YoyoGoesThereAndBack) {
    float value = -1.0F;
    int done = 0;
    // Three loops of 1 s last 3 s in total, and completion is reported once at the very end, not
    // per loop.
    tweens()
        .Value(0.0F, 10.0F, 1.0F, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    const double steps[] = {0.5, 0.5, 0.25, 0.5, 0.5, 0.25, 0.5};
    // at 0.5, 1, 1.25, 1.75, 2.25, 2.5, 3 s: up, top, down, down, up again, up, end
    const float expected[] = {5.0F, 10.0F, 7.5F, 2.5F, 2.5F, 5.0F, 10.0F};
    // At 1.25 s the value is a quarter of the way back, 10 - 2.5 = 7.5. An odd number of loops
    // finishes on the way up, at 10.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        Frame(steps[i]);
        EXPECT_NEAR(value, expected[i], 1e-3) << "frame " << i;
    }
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, YoyoEvenLoopsEndAtTheStart) {
    float value = -1.0F;
    tweens().Value(0.0F, 10.0F, 1.0F, [&](float v) { value = v; }).SetLoops(2, LoopType::Yoyo);
    // One frame jumps over both loops. The final value is where the last loop ends, which is 0
    // after the way back. The initial -1 shows that the value was really written.
    Frame(3.0);
    EXPECT_FLOAT_EQ(value, 0.0F);
}

TEST_F(TweenTest, RestartLoopsAndInfiniteLoops) {
    float value = -1.0F;
    int done = 0;
    TweenHandle h = tweens()
                        .Value(0.0F, 10.0F, 1.0F, [&](float v) { value = v; })
                        .SetEase(Ease::Linear)
                        .SetLoops(TweenRunner::kInfinite)
                        .OnComplete([&] { ++done; });
    Frame(0.5);
    EXPECT_NEAR(value, 5.0F, 1e-3);
    // The total is 1.5 s, so time left over from the first loop carries into the second.
    Frame(1.0);
    EXPECT_NEAR(value, 5.0F, 1e-3);  // second loop, halfway
    // Another 15 s of looping neither ends the tween nor reports completion.
    for (int i = 0; i < 50; ++i) {
        Frame(0.3);
    }
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(done, 0);
    // A plain kill ends the tween without calling OnComplete.
    EXPECT_TRUE(h.Kill());
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    float value = -1.0F;
    int done = 0;
    TweenHandle h =
        tweens().Value(0.0F, 10.0F, 1.0F, [&](float v) { value = v; }).OnComplete([&] { ++done; });
    Frame(0.1);
    // With true, the end value and the completion callback arrive inside the call, with no further
    // frame. The second kill finds nothing active and returns false, so completion is not
    // repeated.
    EXPECT_TRUE(h.Kill(true));
    EXPECT_FLOAT_EQ(value, 10.0F);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.Kill(true));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillByTarget) {
    Transform& t = obj->GetTransform();
    auto* image = obj->AddComponent<Image>();
    tweens().MoveLocal(t, {10, 0, 0}, 1.0F);
    Fade(tweens(), *image, 0.0F, 1.0F);
    Object* other = scene.CreateObject("other");
    tweens().Scale(other->GetTransform(), {2, 2, 1}, 1.0F);
    // A component as target matches just the tween made on it.
    EXPECT_EQ(tweens().KillTarget(*image), 1U);
    EXPECT_EQ(tweens().Count(), 2U);
    // Naming the object reaches tweens on its components. The image's tween is already gone, which
    // leaves one.
    EXPECT_EQ(tweens().KillTarget(*obj), 1U);  // its transform's tween
    EXPECT_EQ(tweens().Count(), 1U);
    // The killed tweens had not been stepped yet, so position and alpha keep their starting
    // values.
    Frame(0.5);
    EXPECT_EQ(t.LocalPosition().x, 0.0F);
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0F);
    EXPECT_GT(other->GetTransform().LocalScale().x, 1.0F);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    int done = 0;
    tweens().MoveLocal(obj->GetTransform(), {10, 0, 0}, 1.0F).OnComplete([&] { ++done; });
    float value = 0.0F;
    // A value tween has no target to watch, so obj is passed as its owner and ends it when
    // destroyed.
    tweens().Value(
        0.0F, 1.0F, 1.0F, [&](float v) { value = v; }, obj);
    Frame(0.5);
    const float seen = value;
    obj->Destroy();
    Frame(0.25);  // the object is freed at the end of this frame
    // By now 1.75 s have passed, more than both durations, so a surviving tween would have
    // finished and shown it.
    Frame(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(value, seen);
    EXPECT_EQ(tweens().Count(), 0U);
}

TEST_F(TweenTest, TweenMadeInACompletionStartsNextFrame) {
    float second = -1.0F;
    tweens().Value(0.0F, 1.0F, 0.5F, [](float) {}).OnComplete([&] {
        // The inner callback refers to the test's own local, so it stays valid after the outer
        // callback has returned.
        tweens().Value(0.0F, 10.0F, 1.0F, [&](float v) { second = v; }).SetEase(Ease::Linear);
    });
    Frame(0.5);
    // The new tween is not stepped in the frame that made it, hence the untouched -1. The next 0.5
    // s take it halfway, to 5.
    EXPECT_EQ(second, -1.0F);
    Frame(0.5);
    EXPECT_NEAR(second, 5.0F, 1e-3);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstStep) {
    float value = 0.0F;
    int done = 0;
    tweens().Value(0.0F, 4.0F, 0.0F, [&](float v) { value = v; }).OnComplete([&] { ++done; });
    // With no duration to divide by, the first step must go straight to the end value and
    // complete.
    Frame(0.016);
    EXPECT_EQ(value, 4.0F);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace qipan::platform
