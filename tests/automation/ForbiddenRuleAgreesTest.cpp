// The Gomoku forbidden-move rule has three faces: the stored switch key, the
// switch the menu draws and the rule the engine plays by. A seeded random
// player taps the switch (either side or its track), restarts the
// application, starts two-player games and leaves through the start screen
// (which makes a new engine interface); after every step all three agree.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "platform/core/Object.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Toggle.h"
#include "screens/UIManager.h"
#include "support/HeadlessAppTest.h"

namespace qipan {
namespace {

class ForbiddenRuleAgrees : public test::HeadlessAppTest {
protected:
    void Restart(bool keep) {
        StartApp(platform::SystemLanguage::English, "forbidden-rule-agrees", false, keep);
        Tap("StartUI/Grid/Gmoke", 0.6);
    }
    static bool Showing(const char* screen) { return UIManager::Instance().IsTheUIShowing(screen); }
    static bool StoredKey() {
        PlayerData* data = PlayerData::Instance();
        return data != nullptr && data->Store().GetInt(PrefKeys::kGomokeForbiden, 0) == 1;
    }
    // The three faces after `step`; the switch only while the menu shows.
    void ExpectAgreement(const std::string& step) {
        GameLogic* logic = GameLogic::Instance();
        ASSERT_NE(logic, nullptr);
        ASSERT_NE(logic->AI(), nullptr) << step;
        const bool key = StoredKey();
        EXPECT_EQ(logic->AI()->isForbiden, key) << step;
        if (Showing("MenuUI")) {
            platform::Object* root = UIManager::Instance().GetView("MenuUI");
            platform::Object* on = root != nullptr ? root->Find("Bg/forbiden") : nullptr;
            platform::Object* off = root != nullptr ? root->Find("Bg/noForbiden") : nullptr;
            ASSERT_NE(on, nullptr);
            ASSERT_NE(off, nullptr);
            EXPECT_EQ(on->GetComponent<platform::Toggle>()->IsOn(), key) << step;
            EXPECT_EQ(off->GetComponent<platform::Toggle>()->IsOn(), !key) << step;
        }
    }
};

TEST_F(ForbiddenRuleAgrees, AfterEverySwitchTapRestartAndGameStart) {
    Restart(false);
    std::mt19937 random(26);
    std::string trail;
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(Showing("MenuUI")) << trail;
        std::string step;
        switch (random() % 6) {
            case 0:
                step = "tap the rule side";
                Tap("MenuUI/Bg/forbiden", 0.6);
                break;
            case 1:
                step = "tap the free-style side";
                Tap("MenuUI/Bg/noForbiden", 0.6);
                break;
            case 2: {
                step = "tap the track";
                const bool before = StoredKey();
                Tap("MenuUI/Bg/Switch", 0.6);
                EXPECT_NE(StoredKey(), before) << trail << "; the track tap did not switch";
                break;
            }
            case 3:
                step = "restart";
                Restart(true);
                break;
            case 4:
                step = "two-player game";
                Tap("MenuUI/Grid/Double", 0.6);
                ASSERT_TRUE(Showing("GameUI")) << trail;
                ExpectAgreement(trail + "; in the game");
                Tap("GameUI/TopBtn/Close", 0.6);
                break;
            default:
                step = "through the start screen";
                Tap("MenuUI/Grid/Close", 0.6);
                ASSERT_TRUE(Showing("StartUI")) << trail;
                Tap("StartUI/Grid/Gmoke", 0.6);
                break;
        }
        trail += (trail.empty() ? "" : ", ") + step;
        ExpectAgreement(trail);
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace qipan
