/*
 * Checks the easing curves against a table of inputs and expected values, to within 1e-5.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/time/Ease.h"

namespace qipan::platform {
namespace {

TEST(Ease, ValueTable) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375, and InOutQuad at 0.75 gives 1 - 2 * 0.25 *
    // 0.25 = 0.875.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.0F, 0.0F},       {Ease::Linear, 0.3F, 0.3F},
        {Ease::Linear, 1.0F, 1.0F},       {Ease::OutQuad, 0.5F, 0.75F},
        {Ease::OutQuad, 0.25F, 0.4375F},  {Ease::OutQuad, 1.0F, 1.0F},
        {Ease::InQuad, 0.5F, 0.25F},      {Ease::InQuad, 0.25F, 0.0625F},
        {Ease::InOutQuad, 0.25F, 0.125F}, {Ease::InOutQuad, 0.5F, 0.5F},
        {Ease::InOutQuad, 0.75F, 0.875F}, {Ease::InCubic, 0.5F, 0.125F},
        {Ease::OutCubic, 0.5F, 0.875F},   {Ease::OutBack, 0.0F, 0.0F},
        {Ease::OutBack, 1.0F, 1.0F},      {Ease::OutBack, 0.5F, 1.0876975F},  // overshoots
        {Ease::OutQuad, -1.0F, 0.0F},     {Ease::OutQuad, 2.0F, 1.0F},        // clamped
    };
    for (const Case& c : cases) {
        // One line serves the whole table, so the message adds the curve's number and t to tell
        // which case failed.
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5)
            << static_cast<int>(c.ease) << " at " << c.t;
    }
}

}  // namespace
}  // namespace qipan::platform
