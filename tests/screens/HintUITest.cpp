/*
 * Runs the hint screen on a small hand-built template and a stepped clock, and checks what a hint
 * looks like from its arrival until its item is free again. Hints come in through HintManager, or
 * as raw messages through MessageCenter, and the tests then look at the screen's list of current
 * items. An item leaves that list when it is pushed out or has faded, is switched off at the end
 * of its fade, and waits in a recovery queue for a later hint. Time moves only when a test steps
 * it, so the order of steps and hints decides which items are free.
 */
#include "screens/HintUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/frame/MessageID.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/HintData.h"
#include "screens/ScreenTestScene.h"

namespace qipan {
namespace {

// Builds the least tree the screen can work with; the tests and the screen find the parts by these
// names. HintItem is the pattern for the items shown and stays hidden itself. The sizes of Icon
// and Info2 differ so that the centring test can tell which of them was used.
std::unique_ptr<platform::Object> HintTemplate() {
    auto root = platform::Object::Create("HintUI");
    root->AddComponent<platform::RectTransform>();
    platform::Object* content = root->CreateChild("BG")->CreateChild("Content");
    content->AddComponent<platform::RectTransform>();
    platform::Object* item = content->CreateChild("HintItem");
    item->AddComponent<platform::RectTransform>();
    item->CreateChild("BG")->AddComponent<platform::Image>();
    item->CreateChild("Info")->AddComponent<platform::Text>();
    platform::Object* icon = item->CreateChild("Icon");
    icon->AddComponent<platform::RectTransform>()->SetSizeDelta({40.0F, 40.0F});
    icon->AddComponent<platform::Image>();
    platform::Object* second = item->CreateChild("Info2");
    second->AddComponent<platform::RectTransform>()->SetSizeDelta({60.0F, 30.0F});
    second->AddComponent<platform::Text>();
    return root;
}

class HintUITest : public ::testing::Test {
protected:
    // The template has to be registered before the first hint, because that hint opens the screen
    // from this path.
    void SetUp() override { world.source->AddTemplateTree("Prefabs/UI/HintUI", HintTemplate()); }

    // The cast is unchecked and relies on the name "HintUI" belonging to this class.
    HintUI* Hints() { return static_cast<HintUI*>(world.Screens().GetGameUI("HintUI")); }

    test::ScreenTestScene world;
};

// The text before the first hash is the info, the text after the last is the second info, and all
// between is the picture name. "x#a#b#y" is cut at positions 1 and 5, which leaves "a#b". With a
// single hash, as in "50#coin", there is no middle part and the whole string stays plain text.
TEST(HintDataTest, SplitsAtTheFirstAndLastHash) {
    const HintData full = HintData::Parse("a#b#c");
    EXPECT_EQ(full.info, "a");
    EXPECT_EQ(full.iconName, "b");
    EXPECT_EQ(full.info2, "c");
    EXPECT_EQ(HintData::Parse("50#coin").info, "50#coin");
    EXPECT_EQ(HintData::Parse("").info, "");
    const HintData picture = HintData::Parse("#star#");
    EXPECT_EQ(picture.info, "");
    EXPECT_EQ(picture.iconName, "star");
    EXPECT_EQ(picture.info2, "");
    EXPECT_EQ(HintData::Parse("x#a#b#y").iconName, "a#b");
}

// Follows one item through its life. It may still be read after it has left the list, because it
// is only switched off and queued, not destroyed.
TEST_F(HintUITest, AHintFadesInStaysTwoSecondsAndFloatsAway) {
    HintManager::Instance().ShowHint("hello");
    ASSERT_TRUE(world.Screens().IsTheUIShowing("HintUI"));
    ASSERT_EQ(world.Screens().GetView("HintUI")->Parent(), world.Screens().TopCanvas());
    std::vector<HintItem*> items = Hints()->HintItems();
    ASSERT_EQ(items.size(), 1U);
    HintItem* item = items[0];
    EXPECT_EQ(item->InfoText()->GetText(), "hello");
    EXPECT_FLOAT_EQ(item->GetTransform().LocalPosition().y, 210.0F);
    EXPECT_FLOAT_EQ(item->InfoText()->Alpha(), 0.0F);
    world.Frames(8);  // past 0.1 s
    EXPECT_FLOAT_EQ(item->InfoText()->Alpha(), 1.0F);
    // With the 0.1 s and a little more already spent, this stops at about 1.9 s, just inside the
    // two seconds; the next 0.15 s crosses them.
    world.driver.StepSeconds(1.8);
    EXPECT_TRUE(item->isUsed);
    world.driver.StepSeconds(0.15);
    EXPECT_TRUE(item->isEnd);
    // Ended but still visible: isEnd marks the start of the fade, and the object goes off only
    // when the fade is over, 200 units higher at 410.
    EXPECT_TRUE(item->GetObject().ActiveSelf());
    world.driver.StepSeconds(0.35);
    EXPECT_FALSE(item->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(item->GetTransform().LocalPosition().y, 410.0F);
    EXPECT_TRUE(Hints()->HintItems().empty());
    EXPECT_EQ(Hints()->RecoveryCount(), 1U);
}

// Only one hint is current at a time. A new one ends the old one at once, even long before its two
// seconds are up, and takes the starting height of 210 itself.
TEST_F(HintUITest, ANewHintPushesTheOldOneOutAndItemsAreReusedOnce) {
    HintManager::Instance().ShowHint("one");
    world.Frames(2);
    HintItem* first = Hints()->HintItems()[0];
    HintManager::Instance().ShowHint("two");
    std::vector<HintItem*> items = Hints()->HintItems();
    ASSERT_EQ(items.size(), 1U);
    HintItem* second = items[0];
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->isEnd);
    EXPECT_FLOAT_EQ(second->GetTransform().LocalPosition().y, 210.0F);
    world.driver.StepSeconds(0.35);
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    EXPECT_EQ(Hints()->RecoveryCount(), 1U);

    HintManager::Instance().ShowHint("three");
    // "three" takes the item "one" gave back, so the count of items made stays at 2.
    EXPECT_EQ(Hints()->HintItems()[0], first);
    EXPECT_EQ(Hints()->ItemsMade(), 2U);
}

// An item that timed out is already fading but still in the list, so the next hint finds it there
// and pushes it out as well. Both ways end in the recovery queue; if the item went in twice, two
// later hints could be given the same object.
TEST_F(HintUITest, AHintDuringATimedOutFadeQueuesTheItemOnlyOnce) {
    HintManager::Instance().ShowHint("one");
    HintItem* first = Hints()->HintItems()[0];
    world.driver.StepSeconds(2.1);  // timed out: fading, still listed
    ASSERT_TRUE(first->isEnd);
    HintManager::Instance().ShowHint("two");
    HintManager::Instance().ShowHint("three");
    world.driver.StepSeconds(0.5);
    // "one" and "two" both faded out; each is queued once.
    EXPECT_EQ(Hints()->RecoveryCount(), 2U);
    HintManager::Instance().ShowHint("four");
    HintManager::Instance().ShowHint("five");
    // "one", "two" and "three" each needed a new item, as none was free yet; "four" and "five"
    // take the two from the queue.
    EXPECT_EQ(Hints()->ItemsMade(), 3U);
    int active = 0;
    for (std::size_t i = 0; i < world.Screens().GetView("HintUI")->Find("BG/Content")->ChildCount();
         ++i) {
        // ActiveSelf() adds 1 for each child that is switched on; the pattern item is among the
        // children too.
        active += world.Screens().GetView("HintUI")->Find("BG/Content")->Child(i)->ActiveSelf();
    }
    // Template hidden; "three" and "four" floating away, "five" live.
    EXPECT_EQ(active, 3);
    EXPECT_EQ(Hints()->HintItems().size(), 1U);
}

TEST_F(HintUITest, APictureNameShowsThePictureAndCentresTheRow) {
    // The picture must be known before the hint that names it: "star" is looked up as
    // "Image/star".
    world.source->AddSprite("Image/star", "star");
    HintManager::Instance().ShowHint("got#star#x3");
    HintItem* item = Hints()->HintItems()[0];
    EXPECT_TRUE(item->Icon()->GetObject().ActiveSelf());
    // Half of the 0 + 60 beside the first text gives the -30 below; the template's icon width of
    // 40 would have made it -50.
    EXPECT_EQ(item->Info2Text()->GetText(), "x3");
    // The fake sprite has no size, so the icon keeps 0; the second text 60.
    EXPECT_FLOAT_EQ(item->InfoText()->GetTransform().LocalPosition().x, -30.0F);

    HintManager::Instance().ShowHint("plain");
    HintItem* plain = Hints()->HintItems()[0];
    EXPECT_FALSE(plain->Icon()->GetObject().ActiveSelf());
    EXPECT_EQ(plain->Info2Text()->GetText(), "");
}

// A message counts as a hint only if it carries exactly one value. The screen is opened by hand
// because these messages bypass HintManager.
TEST_F(HintUITest, MessagesWithOtherShapesAreIgnored) {
    world.Screens().ShowGameUI("HintUI");
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_SHOW_HINT, {});
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_SHOW_HINT,
                                               {std::string("a"), std::string("b")});
    EXPECT_TRUE(Hints()->HintItems().empty());
    // One value of another type is still a hint: 42 is not a string, so an item appears with empty
    // text.
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_SHOW_HINT, {42});
    ASSERT_EQ(Hints()->HintItems().size(), 1U);
    EXPECT_EQ(Hints()->HintItems()[0]->InfoText()->GetText(), "");
}

}  // namespace
}  // namespace qipan
