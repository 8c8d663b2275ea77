/*
 * Tests the overlay at two depths: as a bare object, where entries, colours and heights are plain
 * data, and inside a running application, where it builds a canvas under Main. In the second case
 * LogInfo, Clear and setVisible change the data at once, but the scene objects follow on the next
 * StepFrame. Tests therefore step the driver before they look at the canvas or its entries.
 */
#include "diagnostics/ScreenDebug.h"

#include <gtest/gtest.h>

#include <string>

#include "RunningApp.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Text.h"

namespace qipan {
namespace {

using platform::KeyCode;
using platform::LogType;

TEST(ScreenDebug, TheTwentySecondEntryDropsTheFirst) {
    ScreenDebug overlay;
    // Exactly 21 entries fit without loss; the drop starts with the 22nd, which pushes out the
    // oldest.
    for (int i = 1; i <= 21; ++i) {
        overlay.LogInfo("error " + std::to_string(i), "trace", LogType::Error);
    }
    EXPECT_EQ(overlay.Count(), 21U);
    EXPECT_EQ(overlay.Lines().front().text, "error 1");
    overlay.LogInfo("error 22", "trace", LogType::Error);
    const auto lines = overlay.Lines();
    ASSERT_EQ(lines.size(), 21U);
    EXPECT_EQ(lines.front().text, "error 2");
    EXPECT_EQ(lines.back().text, "error 22");
    EXPECT_EQ(lines.back().stackTrace, "trace");
    EXPECT_EQ(lines.back().type, LogType::Error);
}

TEST(ScreenDebug, ClearEmptiesAndVisibilityToggles) {
    ScreenDebug overlay;
    overlay.LogInfo("x", "", LogType::Warning);
    overlay.Clear();
    EXPECT_EQ(overlay.Count(), 0U);
    // Clear removes the entries and leaves visibility alone. A new overlay starts visible.
    EXPECT_TRUE(overlay.isVisible());
    overlay.ToggleVisible();
    EXPECT_FALSE(overlay.isVisible());
    overlay.setVisible(true);
    EXPECT_TRUE(overlay.isVisible());
}

TEST(ScreenDebug, ColoursByType) {
    // Exceptions share red with errors, while assertions stay white like ordinary messages.
    const std::pair<LogType, OverlayColor> cases[] = {{LogType::Assertion, OverlayColor::White},
                                                      {LogType::Error, OverlayColor::Red},
                                                      {LogType::Exception, OverlayColor::Red},
                                                      {LogType::Message, OverlayColor::White},
                                                      {LogType::Warning, OverlayColor::Yellow}};
    for (auto [type, colour] : cases) {
        EXPECT_EQ(ScreenDebug::ColorOf(type), colour) << platform::LogTypeName(type);
    }
}

TEST(ScreenDebugSingleton, IsNoneWithoutTheRoot) {
    platform::DrivenClock clock;
    platform::Scene scene(clock);
    // An object in the scene is not enough: without the root, Instance() returns null and makes
    // nothing.
    scene.CreateObject("NotMain");
    EXPECT_EQ(ScreenDebug::Instance(), nullptr);
}

TEST(ScreenDebug, EntryHeightCountsLinesAndLongLinesTheRendererWraps) {
    const float line = ScreenDebug::EntryHeight("x");
    EXPECT_GT(line, 0.0F);
    // Two newlines make three lines. An empty text still takes one line.
    EXPECT_FLOAT_EQ(ScreenDebug::EntryHeight("message\nat f()\nat g()"), 3.0F * line);
    EXPECT_FLOAT_EQ(ScreenDebug::EntryHeight(""), line);
    // There are no spaces here to break at, so a long word has to wrap inside itself and count for
    // several lines.
    EXPECT_GE(ScreenDebug::EntryHeight(std::string(200, 'a')), 3.0F * line);
    EXPECT_GT(ScreenDebug::EntryHeight(std::string(40, 'a') + std::string(40, 'b')),
              ScreenDebug::EntryHeight(std::string(40, 'a')));
    // Chinese characters are wider than Latin ones: 40 of them take more lines.
    std::string chinese;
    for (int i = 0; i < 40; ++i) {
        chinese += "\xe6\xa3\x8b";  // one character, three bytes
    }
    // Both texts have 40 characters, so the difference comes from their width and not from the
    // character count.
    EXPECT_GT(ScreenDebug::EntryHeight(chinese), ScreenDebug::EntryHeight(std::string(40, 'a')));
}

class ScreenDebugView : public ::testing::Test {
protected:
    // The first call makes the overlay under Main; later calls return the same one.
    ScreenDebug& Overlay() {
        ScreenDebug* overlay = ScreenDebug::Instance();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
    platform::Object* Canvas() { return app.scene.Find("/Main/ScreenDebug/Canvas"); }
    // A canvas that does not exist counts as not shown, so this can be asked before anything has
    // been logged.
    bool Shown() { return Canvas() != nullptr && Canvas()->ActiveInHierarchy(); }
    // Entries are numbered from 0, oldest first. Null means there is no such row.
    platform::Text* EntryText(std::size_t i) {
        platform::Object* entry =
            app.scene.Find("/Main/ScreenDebug/Canvas/List/Entry" + std::to_string(i));
        return entry != nullptr ? entry->GetComponent<platform::Text>() : nullptr;
    }

    RunningApp app;
};

TEST_F(ScreenDebugView, LivesUnderMainAndDrawsAboveEveryOtherCanvas) {
    ScreenDebug& overlay = Overlay();
    EXPECT_EQ(&overlay.GetObject(), app.scene.Find("/Main/ScreenDebug"));
    EXPECT_EQ(ScreenDebug::Instance(), &overlay);
    // The canvas is looked up only after an entry and a frame, since an empty overlay shows
    // nothing.
    overlay.LogInfo("boom\ntrace", "trace", LogType::Error);
    app.driver.StepFrame();
    ASSERT_NE(Canvas(), nullptr);
    const auto* canvas = Canvas()->GetComponent<platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsRootCanvas());
    EXPECT_EQ(canvas->SortingOrder(), ScreenDebug::kSortingOrder);
}

TEST_F(ScreenDebugView, ShowsEachEntryInItsTypesColourWhileVisibleAndNotEmpty) {
    ScreenDebug& overlay = Overlay();
    app.driver.StepFrame();
    EXPECT_FALSE(Shown());  // empty
    // The order matters: case i is logged as entry i, and the loop below pairs them by index.
    const std::pair<LogType, platform::Color> cases[] = {
        {LogType::Assertion, platform::Color::White()},
        {LogType::Error, {1.0F, 0.0F, 0.0F, 1.0F}},
        {LogType::Exception, {1.0F, 0.0F, 0.0F, 1.0F}},
        {LogType::Message, platform::Color::White()},
        {LogType::Warning, {1.0F, 1.0F, 0.0F, 1.0F}}};
    for (const auto& [type, colour] : cases) {
        // The text already contains the trace. LogInfo shows it as given and does not append its
        // second argument.
        overlay.LogInfo(std::string(platform::LogTypeName(type)) + "\nat f()\n", "at f()\n", type);
    }
    app.driver.StepFrame();
    EXPECT_TRUE(Shown());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        platform::Text* text = EntryText(i);
        ASSERT_NE(text, nullptr) << i;
        EXPECT_EQ(text->GetText(), overlay.Lines()[i].text);
        EXPECT_EQ(text->GetColor(), cases[i].second) << platform::LogTypeName(cases[i].first);
        EXPECT_FALSE(text->RichText());  // "<...>" of a trace stays as it is
    }
    overlay.setVisible(false);
    app.driver.StepFrame();
    EXPECT_FALSE(Shown());
    overlay.setVisible(true);
    // Visible again but emptied, so the last check proves that having no entries is enough to hide
    // the canvas.
    overlay.Clear();
    app.driver.StepFrame();
    EXPECT_FALSE(Shown());
}

TEST_F(ScreenDebugView, TheTwentySecondEntryLeavesTheListToo) {
    ScreenDebug& overlay = Overlay();
    for (int i = 1; i <= 22; ++i) {
        overlay.LogInfo("error " + std::to_string(i), "", LogType::Error);
    }
    app.driver.StepFrame();
    ASSERT_NE(EntryText(0), nullptr);
    // Rows are numbered afresh after a drop: Entry0 now holds "error 2" and Entry20 holds "error
    // 22", with nothing at 21.
    EXPECT_EQ(EntryText(0)->GetText(), "error 2");
    ASSERT_NE(EntryText(20), nullptr);
    EXPECT_EQ(EntryText(20)->GetText(), "error 22");
    EXPECT_EQ(EntryText(21), nullptr);
}

TEST_F(ScreenDebugView, ReleasingEscapeOrBackTogglesVisible) {
    ScreenDebug& overlay = Overlay();
    overlay.LogInfo("e", "", LogType::Error);
    app.driver.StepFrame();
    ASSERT_TRUE(Shown());
    for (KeyCode key : {KeyCode::Escape, KeyCode::Back}) {
        // PressKey covers the release too, as the flag has flipped before any StepFrame. The
        // canvas catches up only in the frame after it. Each key is used twice, so the loop ends
        // with the overlay visible again.
        ASSERT_TRUE(app.driver.PressKey(key));
        EXPECT_FALSE(overlay.isVisible());
        app.driver.StepFrame();
        EXPECT_FALSE(Shown());
        ASSERT_TRUE(app.driver.PressKey(key));
        EXPECT_TRUE(overlay.isVisible());
        app.driver.StepFrame();
        EXPECT_TRUE(Shown());
    }
    // A press alone does nothing: the release toggles.
    app.keys.Push({platform::KeyPhase::Press, KeyCode::Escape});
    app.driver.StepFrame();
    // It was visible before the press, so true means that the press changed nothing.
    EXPECT_TRUE(overlay.isVisible());
    // A hidden overlay still hears the key, so it can be shown again.
    overlay.setVisible(false);
    app.driver.StepFrame();
    app.keys.Push({platform::KeyPhase::Release, KeyCode::Escape});
    app.driver.StepFrame();
    EXPECT_TRUE(overlay.isVisible());
}

TEST_F(ScreenDebugView, DraggingScrollsTheListWithinItsLength) {
    ScreenDebug& overlay = Overlay();
    // One heading and 20 frames make 21 lines, and six such entries outgrow the screen.
    std::string tall = "tall";
    for (int i = 0; i < 20; ++i) {
        tall += "\nat frame " + std::to_string(i);
    }
    for (int i = 0; i < 6; ++i) {
        overlay.LogInfo(tall, "", LogType::Error);
    }
    app.driver.StepFrame();
    ASSERT_TRUE(Shown());
    // Each entry takes its height plus one margin, and one further margin closes the list.
    const float list =
        6.0F * (ScreenDebug::EntryHeight(tall) + ScreenDebug::kMargin) + ScreenDebug::kMargin;
    // 1280 is the screen height. The spare 200 lets the first drag move its full distance without
    // meeting the limit.
    ASSERT_GT(list, 1280.0F + 200.0F);
    app.driver.Drag(360.0F, 400.0F, 360.0F, 600.0F);  // up: later entries come into view
    // Moving the pointer from y 400 to 600 scrolls by the same 200, and the list's rect moves with
    // it.
    EXPECT_NEAR(overlay.scrollPosition().y, 200.0F, 0.01F);
    const auto* listRect = app.scene.Find("/Main/ScreenDebug/Canvas/List")->GetRectTransform();
    EXPECT_NEAR(listRect->AnchoredPosition().y, 200.0F, 0.01F);
    // Each drag asks for 1100 more. The position stops at the list's length less the screen
    // height, so no empty space opens below the last entry.
    app.driver.Drag(360.0F, 100.0F, 360.0F, 1200.0F);
    app.driver.Drag(360.0F, 100.0F, 360.0F, 1200.0F);
    EXPECT_NEAR(overlay.scrollPosition().y, list - 1280.0F, 0.5F);  // its end at the bottom
    // Each drag goes back 1260, or 2520 together. At most 200 + 2200 = 2400 was scrolled before,
    // so this overshoots the top and the position must stop at 0.
    app.driver.Drag(360.0F, 1270.0F, 360.0F, 10.0F);
    app.driver.Drag(360.0F, 1270.0F, 360.0F, 10.0F);
    EXPECT_FLOAT_EQ(overlay.scrollPosition().y, 0.0F);  // its top at the top
}

}  // namespace
}  // namespace qipan
