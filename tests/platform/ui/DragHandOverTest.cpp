// The router hands a drag that starts on a control to the scroll view
// around it: the control's press ends without a click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/PointerHandler.h"
#include "platform/ui/Button.h"
#include "support/UiScene.h"

namespace qipan::platform {
namespace {

// Takes the part of the scroll view. HandlesDrag marks it as a receiver of drags, and the handlers
// write what arrives into one log, so a single comparison checks the kind, order and place of the
// events. Clicks are logged as well, so that a stray one would show.
class DragSink : public Cloneable<DragSink>, public PointerHandler {
public:
    DragSink() = default;
    DragSink(const DragSink&) = default;
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { log.push_back("down@" + At(e)); }
    void OnDrag(const PointerEvent& e) override { log.push_back("drag@" + At(e)); }
    void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { log.push_back("click"); }
    std::vector<std::string> log;

private:
    // The cast drops the decimals that std::to_string would otherwise write for a floating-point
    // value.
    static std::string At(const PointerEvent& e) { return std::to_string(static_cast<int>(e.y)); }
};

TEST(DragHandOver, ADragPastTheThresholdMovesFromTheButtonToTheScrollView) {
    test::UiScene ui;
    Object* view = ui.Box("ScrR_View", 0, 0, 720, 1000);
    auto* sink = view->AddComponent<DragSink>();
    Object* item = ui.Box("Item", 100, 100, 300, 200, view);
    auto* button = item->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    ui.Press(200, 200);
    ui.Move(200, 205);  // within the threshold: still the button's
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(sink->log.empty());
    // Now 40 away from the press, which is past the threshold, so the button loses its press here
    // and not at the release.
    ui.Move(200, 240);
    EXPECT_FALSE(button->IsPressed());
    ui.Release(200, 260);
    EXPECT_EQ(clicks, 0);
    // The sink's down carries y 200, where the pointer was first pressed, and not 240, where the
    // drag changed hands. The release brings an up but no click.
    EXPECT_EQ(sink->log, (std::vector<std::string>{"down@200", "drag@240", "up"}));
}

TEST(DragHandOver, SmallMovesStillClick) {
    test::UiScene ui;
    Object* view = ui.Box("ScrR_View", 0, 0, 720, 1000);
    view->AddComponent<DragSink>();
    Object* item = ui.Box("Item", 100, 100, 300, 200, view);
    auto* button = item->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    ui.Press(200, 200);
    // 4 across and 3 along y make a distance of 5, as far as the move that stayed with the button
    // in the test above.
    ui.Move(204, 203);
    ui.Release(204, 203);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qipan::platform
