/*
 * Checks how pointer events find the control they belong to and become down, drag, up and click
 * calls. The driver or the test pushes events into the shared input, and the router picks the
 * topmost graphic under the point and calls the handler found there. Recorder components write
 * those calls to one log, prefixed with the object's name, so a single comparison shows who was
 * called and in what order. The fixture starts with one canvas and one listening button.
 */
#include "platform/input/PointerRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/UiBox.h"

namespace qipan::platform {
namespace {

// Records what reached it as "down", "drag", "up", "click".
class Recorder : public Cloneable<Recorder>, public PointerHandler {
public:
    Recorder() = default;
    Recorder(const Recorder&) = default;
    // Must be set before an event arrives, since Write uses it directly. Listen does so as it adds
    // the component.
    std::vector<std::string>* log = nullptr;

    void OnPointerDown(const PointerEvent&) override { Write("down"); }
    void OnDrag(const PointerEvent&) override { Write("drag"); }
    void OnPointerUp(const PointerEvent&) override { Write("up"); }
    void OnPointerClick(const PointerEvent&) override { Write("click"); }

private:
    void Write(const std::string& what) { log->push_back(GetObject().Name() + ":" + what); }
};

class PointerRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = scene_.CreateObject("UIRoot");
        root_->AddComponent<Canvas>();
        // Covers x 100 to 300 and y 100 to 200, so the point (150, 150) used below lies inside it.
        button_ = Box(root_, "Btn", 100, 100, 200, 100);
        Listen(button_);
    }

    Object* Box(Object* parent, const std::string& name, float x, float y, float w, float h) {
        return test::AddUiBox(parent, name, x, y, w, h);
    }

    void Listen(Object* object) { object->AddComponent<Recorder>()->log = &log_; }

    DrivenClock clock_;
    Scene scene_{clock_};
    PointerInput input_;
    // The router listens to the same input the driver pushes to, which is what links a tap to the
    // handlers.
    PointerRouter router_{scene_, input_};
    HeadlessDriver driver_{scene_, clock_, input_};
    Object* root_ = nullptr;
    Object* button_ = nullptr;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(PointerRouterTest, TapPressesReleasesAndClicksTheControl) {
    ASSERT_TRUE(driver_.Tap("/UIRoot/Btn"));
    EXPECT_EQ(log_, (Log{"Btn:down", "Btn:up", "Btn:click"}));
}

TEST_F(PointerRouterTest, PressesOutsideEveryControlGoNowhere) {
    // The whole drag stays left of and above the button, which starts at (100, 100).
    driver_.Drag(10, 10, 20, 20);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(router_.HitTest(10, 10), nullptr);
}

TEST_F(PointerRouterTest, TheTopmostGraphicTakesTheHit) {
    // Large enough to lie over the whole button.
    Object* cover = Box(root_, "Cover", 0, 0, 720, 1280);  // later sibling: on top
    driver_.Tap("/UIRoot/Btn");
    EXPECT_TRUE(log_.empty());  // blocked, and the cover has no handler
    EXPECT_EQ(router_.HitTest(150, 150), cover);

    // The cover stays in place but no longer takes hits, so the same tap now falls through to the
    // button.
    cover->GetComponent<Image>()->SetRaycastTarget(false);
    driver_.Tap("/UIRoot/Btn");
    EXPECT_EQ(log_, (Log{"Btn:down", "Btn:up", "Btn:click"}));
}

TEST_F(PointerRouterTest, CanvasGroupsCanLetHitsThroughOrDisableControls) {
    auto* group = button_->AddComponent<CanvasGroup>();
    // A control that is not interactable gets no calls at all, not even the down.
    group->SetInteractable(false);
    driver_.Tap("/UIRoot/Btn");
    EXPECT_TRUE(log_.empty());
    // Restored first, so that the next result depends on the cover alone.
    group->SetInteractable(true);
    // A cover that does not block hits lets the press reach the button.
    Object* cover = Box(root_, "Cover", 0, 0, 720, 1280);
    cover->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    driver_.Tap("/UIRoot/Btn");
    EXPECT_EQ(log_, (Log{"Btn:down", "Btn:up", "Btn:click"}));
}

TEST_F(PointerRouterTest, TheGestureStaysWithThePressedControl) {
    Object* other = Box(root_, "Other", 400, 100, 200, 100);
    Listen(other);
    // The moves land at (325, 150), between the two boxes, and (500, 150), over Other. Both drags
    // and the up still go to Btn, and the click is dropped because the release is not over it.
    driver_.Drag(150, 150, 500, 150, 2);                                   // from Btn to Other
    EXPECT_EQ(log_, (Log{"Btn:down", "Btn:drag", "Btn:drag", "Btn:up"}));  // no click
    log_.clear();
    // The release at (160, 160) is still inside the button, so having dragged does not rule out a
    // click.
    driver_.Drag(150, 150, 160, 160, 1);  // stays on Btn
    EXPECT_EQ(log_, (Log{"Btn:down", "Btn:drag", "Btn:up", "Btn:click"}));
}

TEST_F(PointerRouterTest, AChildWithoutHandlersPassesThePressToItsParent) {
    // The icon has a graphic and takes the hit, but has no Recorder, so the router climbs to the
    // nearest parent that handles pointers.
    Box(button_, "Icon", 0, 0, 50, 50);
    driver_.Tap("/UIRoot/Btn/Icon");
    EXPECT_EQ(log_, (Log{"Btn:down", "Btn:up", "Btn:click"}));
}

TEST_F(PointerRouterTest, InactiveAndDestroyedControlsAreNotHit) {
    button_->SetActive(false);
    EXPECT_EQ(router_.HandlerAt(150, 150), nullptr);
    button_->SetActive(true);
    // HandlerAt gives the object that would handle the press, and it follows the active state
    // right away.
    EXPECT_EQ(router_.HandlerAt(150, 150), button_);
    // Destroyed between press and release: the release finds nothing.
    PointerEvent press;
    // Pushed by hand, because Tap sends press and release together and leaves no gap in which to
    // destroy the button.
    press.phase = PointerPhase::Press;
    press.x = 150;
    press.y = 150;
    press.pressed = true;
    input_.Push(press);
    driver_.StepFrame();
    button_->Destroy();
    PointerEvent release = press;
    release.phase = PointerPhase::Release;
    input_.Push(release);
    driver_.StepFrame();
    // Neither up nor click may reach the destroyed control, although the release is at the same
    // point as the press.
    EXPECT_EQ(log_, (Log{"Btn:down"}));
}

TEST_F(PointerRouterTest, ALaterCanvasIsOnTopOfAnEarlierOne) {
    Object* popup = scene_.CreateObject("Popup");
    popup->AddComponent<Canvas>()->SetSortingOrder(1);
    // The same box as Btn, so both lie under the tapped point and the canvas order alone decides.
    Object* ok = Box(popup, "Ok", 100, 100, 200, 100);
    Listen(ok);
    driver_.Tap("/UIRoot/Btn");
    // The tap aims at the centre of Btn, but what receives it is whatever lies on top there.
    EXPECT_EQ(log_, (Log{"Ok:down", "Ok:up", "Ok:click"}));
    log_.clear();
    // A lower sorting order puts the popup underneath, even though it was created later.
    popup->GetComponent<Canvas>()->SetSortingOrder(-1);
    driver_.Tap("/UIRoot/Btn");
    EXPECT_EQ(log_, (Log{"Btn:down", "Btn:up", "Btn:click"}));
}

TEST_F(PointerRouterTest, FingersKeepTheirOwnGestures) {
    Object* other = Box(root_, "Other", 400, 100, 200, 100);
    Listen(other);
    // Builds one event for a given finger at height 150, which is inside both boxes.
    auto event = [](PointerPhase phase, std::int64_t id, float x) {
        PointerEvent e;
        e.phase = phase;
        e.pointerId = id;
        e.x = x;
        e.y = 150;
        e.pressed = phase != PointerPhase::Release;
        return e;
    };
    input_.Push(event(PointerPhase::Press, 1, 150));
    input_.Push(event(PointerPhase::Press, 2, 500));
    // Finger 1 lifts while finger 2 is still down, so the gestures overlap instead of following
    // one another.
    input_.Push(event(PointerPhase::Release, 1, 150));
    input_.Push(event(PointerPhase::Release, 2, 500));
    driver_.StepFrame();
    // Each release finishes the press with the same pointer id. With one press remembered for all
    // fingers, the second press would replace the first and Btn would lose its up and click.
    EXPECT_EQ(log_,
              (Log{"Btn:down", "Other:down", "Btn:up", "Btn:click", "Other:up", "Other:click"}));
}

}  // namespace
}  // namespace qipan::platform
