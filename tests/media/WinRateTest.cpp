/*
 * Checks the win rate and its percent text against a table of win, lose and draw counts.
 */
#include <gtest/gtest.h>

#include "media/CommonFunction.h"

namespace qipan {
namespace {

struct RateCase {
    int win, lose, draw;
    float rate;
    const char* shown;
};

TEST(CommonFunction, WinRateIsWinsOverAllGamesShownCutToWholePercent) {
    // Draws count as games, so 3 wins, 2 losses and 1 draw give 3/6. Two thirds shows as 66%, not
    // 67%, and no games at all gives 0.
    const RateCase cases[] = {
        {0, 0, 0, 0.0F, "0%"},      {2, 1, 0, 2.0F / 3.0F, "66%"}, {3, 1, 0, 0.75F, "75%"},
        {0, 1, 1, 0.0F, "0%"},      {3, 2, 1, 0.5F, "50%"},        {1, 0, 0, 1.0F, "100%"},
        {1, 2, 0, 1.0F / 3, "33%"}, {7, 0, 93, 0.07F, "7%"},
    };
    for (const RateCase& c : cases) {
        AILevelDataInfo info;
        info.win = c.win;
        info.lose = c.lose;
        info.draw = c.draw;
        EXPECT_FLOAT_EQ(CommonFunction::GetWinRate(info), c.rate) << c.win << c.lose << c.draw;
        EXPECT_EQ(CommonFunction::WinRateText(info), c.shown) << c.win << c.lose << c.draw;
    }
}

}  // namespace
}  // namespace qipan
