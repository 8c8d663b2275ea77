/*
 * Checks that fonts handed out by the cache draw properly, stay usable side by side and are
 * refused when the file holds no font. Text is rendered through SDL_ttf and compared as surfaces,
 * since a font that opens may still draw wrongly. The two tests that need an installed family skip
 * when the system lacks it, while the broken files are written to a temporary folder.
 */
#include "platform/sdl/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "SdlTestEnvironment.h"

namespace qipan::platform {
namespace {

using testing::SdlSuite;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Render(TTF_Font* font, const char* text) {
    return Surface(TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255}));
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    // The row comparison below needs equal sizes and formats, as it reads both surfaces with the
    // measures of the first.
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) {
        return false;
    }
    // Rows are compared one at a time because the pitch may be wider than the pixels, and padding
    // bytes carry no defined value. The factor 4 is the bytes per pixel of the 32-bit surfaces
    // that blended rendering returns.
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                        static_cast<const char*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

class FontCacheMappingTest : public SdlSuite {};

TEST_F(FontCacheMappingTest, MappedFontDrawsAsTheFileOpenedDirectly) {
    FontCache cache;
    const std::optional<FontFile> file = FontLocator().Find("LXGW WenKai");
    if (!file) {
        GTEST_SKIP() << "no font of that family on this system";
    }
    TTF_Font* cached = cache.Get("LXGW WenKai", 30);
    ASSERT_NE(cached, nullptr);
    TTF_Font* direct = TTF_OpenFontIndex(file->path.c_str(), 30, file->index);
    ASSERT_NE(direct, nullptr);
    const char* text =
        "\xe6\xa3\x8b\xe7\x9b\x98 Qipan 8";  // two Chinese characters, Latin, a digit
    Surface a = Render(cached, text);
    Surface b = Render(direct, text);
    // The surfaces own their pixels, so the font can be closed here, before an assertion could
    // leave the test early.
    TTF_CloseFont(direct);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(SamePixels(a.get(), b.get()));
}

TEST_F(FontCacheMappingTest, SizesOfOneFileAreSeparateFontsThatStayOpen) {
    FontCache cache;
    TTF_Font* small = cache.Get("LXGW WenKai", 12);
    TTF_Font* large = cache.Get("LXGW WenKai", 48);
    if (small == nullptr) {
        GTEST_SKIP() << "no font of that family on this system";
    }
    ASSERT_NE(large, nullptr);
    EXPECT_NE(small, large);
    EXPECT_EQ(cache.Get("LXGW WenKai", 12), small);
    // The repeated request for size 12 adds nothing, so three calls leave two open fonts.
    EXPECT_EQ(cache.OpenCount(), 2U);
    // Both still read their glyphs after the other was opened.
    Surface a = Render(small, "Qipan");
    Surface b = Render(large, "Qipan");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_LT(a->h, b->h);
}

TEST_F(FontCacheMappingTest, FileThatIsNoFontGivesNoFont) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qipan-fontcache-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // cache opens the file.
    std::ofstream(folder / "broken.ttf") << "not a font";
    std::ofstream(folder / "empty.ttf").close();
    FontCache cache;
    cache.SetAssetsRoot(folder);
    for (const char* name : {"broken.ttf", "empty.ttf"}) {
        // A file that exists is used or fails on its own, with no fallback.
        EXPECT_EQ(cache.Get("No Such Family Qipan", name, 20), nullptr) << name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qipan::platform
