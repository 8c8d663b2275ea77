/*
 * Checks how a family name becomes a font file and how the cache then shares opened fonts. The
 * locator tests tell the exact search from the one that falls back, and the cache tests compare
 * font pointers to see which requests end at the same file and size. They need the fallback CJK
 * families to be installed and fail without them.
 */
#include "platform/sdl/FontLocator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SdlTestEnvironment.h"
#include "platform/sdl/FontCache.h"

namespace qipan::platform {
namespace {

TEST(FontLocator, FindsTheInstalledCjkFamilies) {
    for (const std::string& family : FontLocator::FallbackFamilies()) {
        const std::optional<FontFile> file = FontLocator::FindExact(family);
        ASSERT_TRUE(file) << family;
        EXPECT_TRUE(std::filesystem::exists(file->path)) << file->path;
    }
}

TEST(FontLocator, AnUnknownFamilyFallsBackToTheFirstCjkFace) {
    EXPECT_FALSE(FontLocator::FindExact("No Such Family Qipan"));
    FontLocator locator;
    const std::optional<FontFile> file = locator.Find("No Such Family Qipan");
    ASSERT_TRUE(file);
    EXPECT_EQ(file, FontLocator::FindExact(FontLocator::FallbackFamilies().front()));
}

class FontCacheTest : public testing::SdlSuite {};

TEST_F(FontCacheTest, OpensEachFileAndSizeOnce) {
    FontCache cache;
    TTF_Font* a = cache.Get("WenQuanYi Micro Hei", 20);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.Get("WenQuanYi Micro Hei", 20), a);
    EXPECT_NE(cache.Get("WenQuanYi Micro Hei", 21), a);
    // A missing family resolves to the fallback file: same font as asking for it.
    TTF_Font* kai = cache.Get("LXGW WenKai", 20);
    EXPECT_EQ(cache.Get("Missing Family", 20), kai);
    // The three are WenQuanYi at 20 and 21, and LXGW WenKai at 20, which the missing family
    // shares.
    EXPECT_EQ(cache.OpenCount(), 3U);
}

TEST_F(FontCacheTest, DescriptorFilesComeFirstRelativeToTheAssetsFolder) {
    const std::optional<FontFile> micro = FontLocator::FindExact("WenQuanYi Micro Hei");
    ASSERT_TRUE(micro);
    // A request by file name passes no face index, so it can only match the request by family if
    // that family is face 0 of its file.
    ASSERT_EQ(micro->index, 0);
    const std::filesystem::path file(micro->path);
    FontCache cache;
    cache.SetAssetsRoot(file.parent_path());
    TTF_Font* byFamily = cache.Get("WenQuanYi Micro Hei", 24);
    // The family asked for here is a different one, so getting the WenQuanYi font shows that the
    // file wins over the family.
    EXPECT_EQ(cache.Get("LXGW WenKai", file.filename().string(), 24), byFamily);
    EXPECT_EQ(cache.Get("LXGW WenKai", file.string(), 24), byFamily);
    // A missing file falls back to the family.
    EXPECT_EQ(cache.Get("LXGW WenKai", "Font/missing.ttf", 24), cache.Get("LXGW WenKai", 24));
    EXPECT_NE(byFamily, cache.Get("LXGW WenKai", 24));
}

}  // namespace
}  // namespace qipan::platform
