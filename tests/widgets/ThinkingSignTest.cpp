// The thinking sign on a driven clock: it follows its source (shown over
// the named card, hidden when none), lights its dots in turn, and a pulse
// swells the badge and brings it back.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "support/UiScene.h"
#include "widgets/ThinkingSign.h"

namespace qipan {
namespace {

// Two cards of 286 x 92 stand 168 units either side of the holder's centre, with the badge
// starting between them. A test changes card and then steps a frame, because the sign takes up a
// new source value on a frame and not at the assignment.
class ThinkingSignTest : public ::testing::Test {
protected:
    void SetUp() override {
        holder = scene.Box("Top", 0, 0, 720, 200);
        left = Card("Player", -168.0F);
        right = Card("oppPlayer", 168.0F);
        badge = Card("Thinking", 0.0F);
        text = badge->CreateChild("Text")->AddComponent<platform::Text>();
        sign = holder->AddComponent<ThinkingSign>();
        // The source is a callback that reads the fixture's card each time it is called, so tests
        // steer the sign without calling Setup again.
        sign->Setup(badge, text, left, right, [this] { return card; });
        sign->SetWord("Thinking");
    }
    platform::Object* Card(const char* name, float x) {
        platform::Object* o = scene.Box(name, 0, 0, 286, 92, holder);
        auto* rect = o->GetRectTransform();
        // With anchors and pivot all at the centre, an anchored position is the offset between the
        // two centres. That lets the tests compare the badge's x directly with -168 and 168, and
        // take 46, half of 92, as a card's top edge.
        rect->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        rect->SetPivot({0.5F, 0.5F});
        rect->SetAnchoredPosition({x, 0.0F});
        return o;
    }
    float Scale() const { return badge->GetTransform().LocalScale().x; }
    float X() const { return badge->GetRectTransform()->AnchoredPosition().x; }

    test::UiScene scene;
    platform::Object* holder = nullptr;
    platform::Object* left = nullptr;
    platform::Object* right = nullptr;
    platform::Object* badge = nullptr;
    platform::Text* text = nullptr;
    ThinkingSign* sign = nullptr;
    ThinkingSign::Card card = ThinkingSign::Card::None;
};

TEST_F(ThinkingSignTest, FollowsTheComputersCardAndHides) {
    scene.driver.StepFrame();
    EXPECT_FALSE(sign->Shown());
    card = ThinkingSign::Card::Right;
    scene.driver.StepFrame();
    ASSERT_TRUE(sign->Shown());
    EXPECT_GT(X(), 168.0F) << "over the right card, towards its outer end";
    // Above the card, clear of its turn frame (6 units around it).
    const platform::RectTransform* rect = badge->GetRectTransform();
    // The left side is the badge's lower edge. At a badge height of 92, for example, its centre
    // must be at least 46 + 52 = 98 above the card's centre.
    EXPECT_GE(rect->AnchoredPosition().y - rect->SizeDelta().y * 0.5F, 46.0F + 6.0F);
    card = ThinkingSign::Card::Left;
    scene.driver.StepFrame();
    EXPECT_LT(X(), -168.0F);
    card = ThinkingSign::Card::None;
    scene.driver.StepFrame();
    EXPECT_FALSE(sign->Shown());
}

// Each step lasts one dot interval, so the drawn text goes through three different states and the
// third step returns to the first. The rfind call from position 0 checks that the text begins with
// the word.
TEST_F(ThinkingSignTest, TheDotsLightInTurnOnTheGameClock) {
    card = ThinkingSign::Card::Left;
    scene.driver.StepFrame();
    const std::string first = sign->Drawn();
    EXPECT_EQ(first.rfind("Thinking", 0), 0U);
    EXPECT_EQ(text->GetText(), first);
    scene.driver.StepSeconds(ThinkingSign::kDotSeconds);
    const std::string second = sign->Drawn();
    EXPECT_NE(second, first);
    scene.driver.StepSeconds(ThinkingSign::kDotSeconds);
    EXPECT_NE(sign->Drawn(), second);
    EXPECT_NE(sign->Drawn(), first);
    scene.driver.StepSeconds(ThinkingSign::kDotSeconds);
    EXPECT_EQ(sign->Drawn(), first) << "three dots, then again";
}

TEST_F(ThinkingSignTest, APulseSwellsTheBadgeAndBringsItBack) {
    sign->Pulse();
    EXPECT_FLOAT_EQ(Scale(), 1.0F) << "nothing to pulse while hidden";
    card = ThinkingSign::Card::Right;
    scene.driver.StepFrame();
    sign->Pulse();
    // Halfway through the pulse the badge is near its largest. The next step runs 0.05 s beyond a
    // full pulse, so the swelling is over whatever the frame rounding.
    scene.driver.StepSeconds(ThinkingSign::kPulseSeconds * 0.5);
    EXPECT_GT(Scale(), 1.2F);
    scene.driver.StepSeconds(ThinkingSign::kPulseSeconds + 0.05);
    EXPECT_FLOAT_EQ(Scale(), 1.0F);
    // Hidden in the middle of a pulse, it comes back at its own size.
    sign->Pulse();
    // At 0.04 s the pulse is still running, so hiding has to put the scale back itself; otherwise
    // the badge would return swollen.
    scene.driver.StepSeconds(0.04);
    card = ThinkingSign::Card::None;
    scene.driver.StepFrame();
    EXPECT_FLOAT_EQ(Scale(), 1.0F);
}

}  // namespace
}  // namespace qipan
