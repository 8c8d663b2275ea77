/*
 * Checks the product name and the shape of the version text, not its numbers, so a new version
 * needs no change here.
 */
#include "platform/system/ProductInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qipan::platform {
namespace {

TEST(ProductInfo, NameAndVersionComeFromTheBuild) {
    EXPECT_EQ(ProductName(), "Qipan");
    // "major.minor.patch", digits only.
    const std::string version(ProductVersion());
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
    EXPECT_TRUE(std::all_of(version.begin(), version.end(), [](char c) {
        return c == '.' || (c >= '0' && c <= '9');
    })) << version;
    // A dot at either end would mean an empty first or last number.
    EXPECT_NE(version.front(), '.');
    EXPECT_NE(version.back(), '.');
}

}  // namespace
}  // namespace qipan::platform
