// The start screen, the two game menus, the computer-level screen and the
// rules and records panels in the whole application: their parts stand
// apart, in reading order from the top, on the screen, with touch targets of
// a finger's size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/HeadlessAppTest.h"

namespace qipan {
namespace {

using platform::Rect;

constexpr float kCanvasHeight = 1280.0F;
constexpr float kTolerance = 0.5F;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x + kTolerance < b.XMax() && b.x + kTolerance < a.XMax() &&
           a.y + kTolerance < b.YMax() && b.y + kTolerance < a.YMax();
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x + kTolerance >= outer.x && inner.XMax() <= outer.XMax() + kTolerance &&
           inner.y + kTolerance >= outer.y && inner.YMax() <= outer.YMax() + kTolerance;
}

// `upper` lies wholly above `lower` (world y grows upwards).
::testing::AssertionResult Above(const Rect& upper, const Rect& lower, const std::string& what) {
    if (upper.height <= 0.0F || lower.height <= 0.0F) {
        return ::testing::AssertionFailure() << what << ": a part has no rectangle";
    }
    if (upper.y + kTolerance < lower.YMax()) {
        return ::testing::AssertionFailure()
               << what << ": bottom " << upper.y << " below top " << lower.YMax();
    }
    return ::testing::AssertionSuccess();
}

class MenuLayout : public test::HeadlessAppTest {
protected:
    void SetUp() override {
        StartApp(platform::SystemLanguage::English,
                 std::string("menus-") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Canvas pixels of a world length on `screen`.
    static float Pixels(const std::string& screen, float length) {
        return length * kCanvasHeight / RectOf(screen).height;
    }
    // The three mode buttons under the title band, each tall enough to hit.
    static void ExpectModeColumn(const std::string& screen, const std::string& card) {
        const std::vector<Rect> column{RectOf(screen, "Grid/AI"), RectOf(screen, "Grid/Double"),
                                       RectOf(screen, "Grid/Level")};
        EXPECT_TRUE(Above(RectOf(screen, "Bg/Band"), column[0], screen + " band"));
        EXPECT_TRUE(Above(column[0], column[1], screen + " AI"));
        EXPECT_TRUE(Above(column[1], column[2], screen + " Double"));
        EXPECT_TRUE(Above(column[2], RectOf(screen, card), screen + " Level"));
        for (const Rect& button : column) {
            EXPECT_GE(Pixels(screen, button.height), 88.0F) << screen;
        }
        EXPECT_TRUE(Inside(RectOf(screen, "Editor"), RectOf(screen, card))) << screen;
        EXPECT_TRUE(Inside(RectOf(screen, card), RectOf(screen))) << screen;
    }
    // The items of the strength list, in table order.
    static std::vector<Rect> Strengths() {
        std::vector<Rect> items;
        for (int id = 1; id <= 8; ++id) {
            items.push_back(RectOf("ModelAIUI", "CenterSize/Grid/AILeveItem" + std::to_string(id)));
        }
        return items;
    }
    // Both groups of the computer-level screen inside its panel, under their
    // labels, no item on another, the start below the panel.
    static void ExpectComputerLevelGroups() {
        const Rect panel = RectOf("ModelAIUI", "CenterSize");
        const Rect grid = RectOf("ModelAIUI", "CenterSize/Grid");
        const Rect first = RectOf("ModelAIUI", "CenterSize/FstGrid");
        const std::vector<Rect> items = Strengths();
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_TRUE(Inside(items[i], grid)) << "strength " << i + 1;
            EXPECT_GE(Pixels("ModelAIUI", items[i].height), 56.0F) << "strength " << i + 1;
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                EXPECT_FALSE(Overlap(items[i], items[j])) << i + 1 << " and " << j + 1;
            }
        }
        // Table order reads left to right, then down.
        EXPECT_LT(items[0].x, items[1].x);
        EXPECT_TRUE(Above(items[1], items[2], "rows"));
        EXPECT_TRUE(Above(RectOf("ModelAIUI", "CenterSize/StrengthLabel"), grid, "label"));
        EXPECT_TRUE(Above(grid, RectOf("ModelAIUI", "CenterSize/FirstLabel"), "strengths"));
        EXPECT_TRUE(Above(RectOf("ModelAIUI", "CenterSize/FirstLabel"), first, "first label"));
        EXPECT_TRUE(Inside(grid, panel));
        EXPECT_TRUE(Inside(first, panel));
        EXPECT_FALSE(Overlap(RectOf("ModelAIUI", "CenterSize/FstGrid/playerItem"),
                             RectOf("ModelAIUI", "CenterSize/FstGrid/aItem")));
        EXPECT_TRUE(Above(panel, RectOf("ModelAIUI", "CenterSize/startGame"), "panel"));
        EXPECT_TRUE(Inside(RectOf("ModelAIUI", "CenterSize/startGame"), RectOf("ModelAIUI")));
    }
};

TEST_F(MenuLayout, StartScreenReadsPictureTitleThenTheGames) {
    EXPECT_TRUE(Above(RectOf("StartUI", "Bg/Art"), RectOf("StartUI", "Bg/Title"), "picture"));
    EXPECT_TRUE(Above(RectOf("StartUI", "Bg/Title"), RectOf("StartUI", "Bg/Subtitle"), "title"));
    EXPECT_TRUE(Above(RectOf("StartUI", "Bg/Band"), RectOf("StartUI", "Grid/CnChess"), "band"));
    EXPECT_TRUE(Above(RectOf("StartUI", "Grid/CnChess"), RectOf("StartUI", "Grid/Gmoke"), "1"));
    EXPECT_TRUE(Above(RectOf("StartUI", "Grid/Gmoke"), RectOf("StartUI", "Grid/Wait"), "2"));
    EXPECT_TRUE(Inside(RectOf("StartUI", "Grid/Wait"), RectOf("StartUI")));
    EXPECT_FALSE(Overlap(RectOf("StartUI", "Bg/Art"), RectOf("StartUI", "Top/Setting")));
}

TEST_F(MenuLayout, GomokuMenuColumnAboveTheCardWithTheRuleSwitch) {
    Tap("StartUI/Grid/Gmoke", 1.1);
    ExpectModeColumn("MenuUI", "Bg/Card");
    const Rect card = RectOf("MenuUI", "Bg/Card");
    const Rect track = RectOf("MenuUI", "Bg/Track");
    EXPECT_TRUE(Inside(track, card));
    EXPECT_TRUE(Above(track, RectOf("MenuUI", "Editor"), "switch"));
    // The two sides of the switch meet in the middle of the track; each
    // side's label lies outside the track on its own side.
    const Rect off = RectOf("MenuUI", "Bg/noForbiden");
    const Rect on = RectOf("MenuUI", "Bg/forbiden");
    EXPECT_FALSE(Overlap(off, on));
    EXPECT_NEAR(off.XMax(), track.Center().x, kTolerance);
    EXPECT_LE(RectOf("MenuUI", "Bg/noForbiden/Text").XMax(), track.x + kTolerance);
    EXPECT_GE(RectOf("MenuUI", "Bg/forbiden/Text").x, track.XMax() - kTolerance);
    EXPECT_TRUE(Inside(RectOf("MenuUI", "Bg/Fill"), track));
}

TEST_F(MenuLayout, ChineseChessMenuCentresItsTwoTopButtons) {
    Tap("StartUI/Grid/CnChess", 1.1);
    ExpectModeColumn("CCMenuUI", "Bg/Card");
    const Rect rule = RectOf("CCMenuUI", "Top/Rule");
    const Rect record = RectOf("CCMenuUI", "Top/Record");
    EXPECT_FALSE(Overlap(rule, record));
    EXPECT_NEAR((rule.x + record.XMax()) / 2.0F, RectOf("CCMenuUI").Center().x, 1.0F);
}

TEST_F(MenuLayout, ComputerLevelGroupsFitTheGomokuBoard) {
    Tap("StartUI/Grid/Gmoke", 1.1);
    Tap("MenuUI/Grid/AI");
    ExpectComputerLevelGroups();
}

TEST_F(MenuLayout, ComputerLevelGroupsFitTheTallerChineseChessBoard) {
    Tap("StartUI/Grid/CnChess", 1.1);
    Tap("CCMenuUI/Grid/AI");
    ExpectComputerLevelGroups();
    // The taller panel gives the rows their full height.
    EXPECT_NEAR(Pixels("ModelAIUI", Strengths()[0].height), 96.0F, 1.0F);
}

// The top row of the computer-level screen: Back, then the three mode tabs
// in the menus' order, side by side on the screen.
TEST_F(MenuLayout, ModeTabsStandInARowOnTheScreen) {
    Tap("StartUI/Grid/Gmoke", 1.1);
    Tap("MenuUI/Grid/AI");
    const std::vector<Rect> row{RectOf("ModelAIUI", "Grid/Close"), RectOf("ModelAIUI", "Grid/AI"),
                                RectOf("ModelAIUI", "Grid/Double"),
                                RectOf("ModelAIUI", "Grid/Level")};
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_TRUE(Inside(row[i], RectOf("ModelAIUI"))) << i;
        if (i + 1 < row.size()) {
            EXPECT_LT(row[i].XMax(), row[i + 1].x) << i;
        }
    }
}

// The rules menu's panel: Gomoku's four entries fill it with no empty half
// under them; the nine of Chinese chess run past its foot, part of the
// seventh showing so that the list reads as one to scroll. Both panels
// start at the same height under the title.
TEST_F(MenuLayout, RulesMenuPanelFitsAShortListAndShowsALongOneGoesOn) {
    const std::string entries = "RuleMenu/CenterSize/Scroll View/Viewport/RuleItemParent/RuleItem";
    Tap("StartUI/Grid/Gmoke", 1.1);
    Tap("MenuUI/Top/Rule", 0.3);
    const Rect gomoku = RectOf("RuleUI", "RuleMenu/CenterSize");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Inside(RectOf("RuleUI", entries + std::to_string(i)), gomoku)) << i;
    }
    EXPECT_LT(Pixels("RuleUI", RectOf("RuleUI", entries + "3").y - gomoku.y), 40.0F);
    EXPECT_TRUE(Above(RectOf("RuleUI", "RuleMenu/Title"), gomoku, "gomoku title"));
    Tap("RuleUI/RuleMenu/Close", 1.0);
    Tap("MenuUI/Grid/Close", 1.1);
    Tap("StartUI/Grid/CnChess", 1.1);
    Tap("CCMenuUI/Top/Rule", 0.3);
    const Rect chess = RectOf("RuleUI", "RuleMenu/CenterSize");
    EXPECT_NEAR(chess.YMax(), gomoku.YMax(), 1.0F);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Inside(RectOf("RuleUI", entries + std::to_string(i)), chess)) << i;
    }
    // The list is seen through its viewport, inside the panel's margins.
    const Rect view = RectOf("RuleUI", "RuleMenu/CenterSize/Scroll View/Viewport");
    const Rect seventh = RectOf("RuleUI", entries + "6");
    EXPECT_GT(Pixels("RuleUI", seventh.YMax() - view.y), 20.0F);
    EXPECT_LT(seventh.y, view.y);
}

// The records list seen through its viewport: the Chinese chess board's
// panel holds all nine rows at once; the smaller Gomoku one shows seven and
// the start of the eighth, and a drag up brings the last row into view.
TEST_F(MenuLayout, RecordsListFillsItsPanelAndScrollsWhenItMust) {
    const std::string view = "CenterSize/Scroll View/Viewport";
    const auto row = [&](int i) {
        return RectOf("RecordUI", view + "/Content/0000" + std::to_string(i));
    };
    Tap("StartUI/Grid/Gmoke", 1.1);
    Tap("MenuUI/Top/Record", 0.3);
    Rect seen = RectOf("RecordUI", view);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(Inside(row(i), seen)) << i;
    }
    EXPECT_GT(row(7).YMax(), seen.y + Pixels("RecordUI", 1.0F));
    EXPECT_LE(row(8).YMax(), seen.y + kTolerance);
    const platform::Vector2 centre = seen.Center();
    app->Driver().Drag(centre.x, centre.y, centre.x, centre.y + seen.height, 10);
    Step(1.0);
    EXPECT_TRUE(Inside(row(8), seen));
    EXPECT_FALSE(Inside(row(0), seen));
    Tap("RecordUI/Close", 0.3);
    Tap("MenuUI/Grid/Close", 1.1);
    Tap("StartUI/Grid/CnChess", 1.1);
    Tap("CCMenuUI/Top/Record", 0.3);
    seen = RectOf("RecordUI", view);
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(Inside(row(i), seen)) << i;
    }
}

}  // namespace
}  // namespace qipan
