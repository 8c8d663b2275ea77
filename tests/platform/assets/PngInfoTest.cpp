/*
 * Checks that ReadPngSize takes width and height from a PNG header and returns no value for
 * damaged, cut off or implausibly sized input.
 */
#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "platform/assets/PngInfo.h"

namespace qipan::platform {
namespace {

TEST(PngInfo, ReadsSizeAndRejectsOtherBytes) {
    auto ok = ReadPngSize(testing::PngHeader(640, 32));
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->width, 640);
    EXPECT_EQ(ok->height, 32);

    auto badSignature = testing::PngHeader(4, 4);
    badSignature[1] = 'X';
    auto zeroSize = testing::PngHeader(0, 4);
    // 1U << 20U is 1048576 pixels, which the PNG format itself allows but the reader refuses as
    // too large.
    auto huge = testing::PngHeader(1U << 20U, 4);
    auto noIhdr = testing::PngHeader(4, 4);
    noIhdr[12] = 'X';
    auto truncated = testing::PngHeader(4, 4);
    // Twenty bytes end right after the width, so the height is absent.
    truncated.resize(20);
    for (const auto& bytes : {badSignature, zeroSize, huge, noIhdr, truncated}) {
        EXPECT_FALSE(ReadPngSize(bytes).has_value());
    }
}

}  // namespace
}  // namespace qipan::platform
