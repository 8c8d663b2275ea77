// The list of controls a player could tap: the showing screen's buttons, and
// neither those of a screen that went away nor hidden ones; every path in it
// is taken by `tap`.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "automation/ScenarioRunner.h"
#include "support/HeadlessAppTest.h"

namespace qipan {
namespace {

class TappableControls : public test::HeadlessAppTest {
protected:
    void SetUp() override { StartApp(platform::SystemLanguage::English, "tappable-controls"); }
    static bool Has(const std::vector<std::string>& list, const std::string& path) {
        return std::find(list.begin(), list.end(), path) != list.end();
    }
    std::ostringstream out;
};

TEST_F(TappableControls, ListsTheShowingScreensControlsOnly) {
    ScenarioRunner runner(*app, out);
    const std::vector<std::string> start = runner.TappableControls();
    EXPECT_TRUE(Has(start, "StartUI/Grid/Gmoke"));
    for (const std::string& path : start) {
        EXPECT_EQ(path.rfind("StartUI", 0), 0U) << path;
    }
    Tap("StartUI/Grid/Gmoke", 1.1);
    const std::vector<std::string> menu = runner.TappableControls();
    EXPECT_TRUE(Has(menu, "MenuUI/Grid/AI"));
    EXPECT_FALSE(Has(menu, "StartUI/Grid/Gmoke"));
    // Each listed control takes a tap.
    ScenarioCommand tap;
    tap.verb = "tap";
    tap.words = {menu.front()};
    EXPECT_EQ(runner.Execute(tap), std::nullopt);
}

TEST_F(TappableControls, LeavesOutAHiddenControl) {
    ScenarioRunner runner(*app, out);
    platform::Object* button = UIManager::Instance().GetView("StartUI")->Find("Grid/Gmoke");
    ASSERT_NE(button, nullptr);
    button->SetActive(false);
    EXPECT_FALSE(Has(runner.TappableControls(), "StartUI/Grid/Gmoke"));
}

}  // namespace
}  // namespace qipan
