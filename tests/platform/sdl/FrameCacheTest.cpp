/*
 * Checks that reusing the start of the previous frame never shows in the picture. One test draws a
 * chain of edited draw lists with a single renderer and compares each result with a fresh
 * renderer's, pixel by pixel. The others leave drawing out and ask the cache directly how many
 * leading items two frames share. All of them start from the same sample screen, whose item order
 * the expected counts rely on.
 */
#include "platform/sdl/FrameCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestEnvironment.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/sdl/PngImage.h"

namespace qipan::platform {
namespace {

using testing::SdlSuite;

DrawItem Fill(float x, float y, float w, float h, DrawColor color) {
    DrawItem item;
    item.kind = DrawKind::Fill;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    item.color = color;
    return item;
}

// A soft-edged disc with transparent corners, as the pieces are.
std::shared_ptr<const std::vector<std::uint8_t>> DiscPng(int size) {
    PngImage image;
    image.width = size;
    image.height = size;
    const float r = static_cast<float>(size) * 0.5F;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - r;
            const float dy = static_cast<float>(y) + 0.5F - r;
            // This is the distance inside the rim, which the next line turns into alpha over about
            // four pixels. For size 40 the radius is 20: pixel (20, 20) gives about 19.3 and
            // clamps to 255, pixel (0, 20) gives about 0.49 and alpha 31, and the corner gives a
            // negative value and alpha 0.
            const float d = r - std::sqrt(dx * dx + dy * dy);
            const auto a = static_cast<std::uint8_t>(std::clamp(d * 64.0F, 0.0F, 255.0F));
            // Red rises to the right and green falls downwards, so a shifted or turned disc
            // changes pixels inside it too. At size 40 they end at 157 and 122, within a byte;
            // from size 73 on red would wrap.
            image.pixels.push_back(Rgba{static_cast<std::uint8_t>(40 + x * 3),
                                        static_cast<std::uint8_t>(200 - y * 2), 90, a});
        }
    }
    return std::make_shared<const std::vector<std::uint8_t>>(EncodePng(image));
}

// A frame like a game screen: page, board, blended pieces (one clipped, one
// turned), a gradient panel and a text.
DrawList Screen() {
    // Encoded once, so lists from separate calls hold the same PNG buffer.
    static const auto disc = DiscPng(40);
    DrawList list;
    list.background = {0.1F, 0.2F, 0.3F, 1.0F};
    list.items.push_back(Fill(0, 0, 720, 1280, {0.95F, 0.93F, 0.9F, 1.0F}));
    list.items.push_back(Fill(20, 300, 680, 680, {0.8F, 0.6F, 0.4F, 1.0F}));
    // The pieces become items 2 to 13, in three rows of four. With the page and board before them
    // and the panel and text after, the list has 16 items.
    for (int i = 0; i < 12; ++i) {
        DrawItem piece;
        piece.kind = DrawKind::Image;
        piece.x = 40.0F + static_cast<float>(i % 4) * 150.0F;
        piece.y = 340.0F + static_cast<float>(i / 4) * 190.0F;
        piece.w = 120.0F;
        piece.h = 120.0F;
        piece.color = {1.0F, 1.0F, 1.0F, i % 3 == 0 ? 0.6F : 1.0F};
        piece.image.png = disc;
        piece.image.width = 40;
        piece.image.height = 40;
        // Piece 5 covers x 190 to 310 and y 530 to 650, so the clip leaves only its part from x
        // 300 to 310 and y 530 to 560.
        if (i == 5) {
            piece.clip = true;
            piece.clipX = 300.0F;
            piece.clipY = 500.0F;
            piece.clipW = 100.0F;
            piece.clipH = 60.0F;
        }
        if (i == 7) {
            piece.angle = 30.0F;
        }
        list.items.push_back(piece);
    }
    DrawItem panel = Fill(40, 1040, 640, 160, {1.0F, 1.0F, 1.0F, 0.8F});
    panel.gradient = true;
    panel.gradientTop = {1.0F, 0.8F, 0.2F, 1.0F};
    panel.gradientBottom = {0.9F, 0.4F, 0.1F, 1.0F};
    list.items.push_back(panel);
    DrawItem text;
    text.kind = DrawKind::Text;
    text.x = 40.0F;
    text.y = 1040.0F;
    text.w = 640.0F;
    text.h = 160.0F;
    text.color = {0.1F, 0.1F, 0.1F, 1.0F};
    text.text.text = "00:00:13";
    text.text.family = "LXGW WenKai";
    text.text.size = 60;
    text.text.alignH = TextAlignH::Center;
    text.text.alignV = TextAlignV::Middle;
    list.items.push_back(text);
    return list;
}

std::vector<Rgba> Pixels(const OffscreenFrame& frame) {
    const std::optional<PngImage> image = DecodePng(frame.Png());
    // EXPECT is used because ASSERT returns without a value and so needs a void function. A failed
    // decode is reported here and yields no pixels.
    EXPECT_TRUE(image.has_value());
    return image ? image->pixels : std::vector<Rgba>{};
}

bool Same(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) {
            return false;
        }
    }
    return true;
}

class FrameCacheTest : public SdlSuite {};

// Frames drawn one after another by one renderer (whose cache then holds
// the items each shares with the last) have exactly the pixels of each
// frame drawn by a fresh renderer.
TEST_F(FrameCacheTest, CachedFramesHaveThePixelsOfFreshOnes) {
    struct Step {
        const char* what;
        std::function<void(DrawList&)> edit;
    };
    // The edits pile up on one list, so their order matters: item 6 moves from x 40 to 47 and then
    // to 54, and the steps that index items must fit the length left by the earlier ones. Only the
    // last step builds the list anew.
    const std::vector<Step> steps = {
        {"the first frame", [](DrawList&) {}},
        {"the same frame again", [](DrawList&) {}},
        {"the last item changed", [](DrawList& l) { l.items.back().text.text = "00:00:14"; }},
        {"an item in the middle moved", [](DrawList& l) { l.items[6].x += 7.0F; }},
        {"the same item moved again", [](DrawList& l) { l.items[6].x += 7.0F; }},
        {"an item appended", [](DrawList& l) { l.items.push_back(Fill(0, 0, 50, 50, {})); }},
        {"items removed", [](DrawList& l) { l.items.resize(8); }},
        {"the first item changed",
         [](DrawList& l) {
             l.items.front().color = {0.2F, 0.9F, 0.3F, 1.0F};
         }},
        {"the background changed",
         [](DrawList& l) {
             l.background = {0.9F, 0.0F, 0.0F, 1.0F};
         }},
        {"a fresh start", [](DrawList& l) { l = Screen(); }},
    };
    // Half the design size in both directions, so the items are scaled while drawn.
    OffscreenFrame reused(360, 640);
    ASSERT_TRUE(reused.Valid());
    DrawList list = Screen();
    for (const Step& step : steps) {
        step.edit(list);
        reused.Render(list);
        OffscreenFrame fresh(360, 640);
        fresh.Render(list);
        EXPECT_TRUE(Same(Pixels(reused), Pixels(fresh))) << step.what;
    }
}

// Another output size draws from scratch: a wide frame after a narrow one.
TEST_F(FrameCacheTest, SharesNothingWithAFrameOfAnotherSize) {
    const DrawList list = Screen();
    // Null is enough here, since the test only calls Remember and SharedPrefix and draws nothing.
    FrameCache cache(nullptr);
    cache.Remember(list, 360, 640);
    EXPECT_EQ(cache.SharedPrefix(list, 360, 640), list.items.size());
    // The list is the remembered one, so the 0 comes from the swapped width and height alone.
    EXPECT_EQ(cache.SharedPrefix(list, 640, 360), 0U);
}

TEST_F(FrameCacheTest, CountsTheLeadingItemsEqualToTheLastFrame) {
    const DrawList base = Screen();
    struct Case {
        const char* what;
        std::function<void(DrawList&)> edit;
        std::size_t shared;
    };
    // The count stops at the first difference: a change to item 2 leaves items 0 and 1, hence 2,
    // and a change to the last of 16 leaves 15. A longer or shorter list shares as many as both
    // have, 16 or 14. The background lies under everything, so changing it leaves 0.
    const std::vector<Case> cases = {
        {"unchanged", [](DrawList&) {}, base.items.size()},
        {"third item turned", [](DrawList& l) { l.items[2].angle = 1.0F; }, 2},
        {"first item recoloured", [](DrawList& l) { l.items[0].color.a = 0.5F; }, 0},
        {"one item more", [](DrawList& l) { l.items.push_back(l.items[0]); }, base.items.size()},
        {"two items fewer", [](DrawList& l) { l.items.resize(l.items.size() - 2); },
         base.items.size() - 2},
        {"another background", [](DrawList& l) { l.background.r = 0.0F; }, 0},
        {"another text", [](DrawList& l) { l.items.back().text.text += "0"; },
         base.items.size() - 1},
    };
    for (const Case& c : cases) {
        // Each case gets its own cache, so it is compared with the base frame and not with the
        // case before it.
        FrameCache cache(nullptr);
        cache.Remember(base, 720, 1280);
        DrawList next = base;
        c.edit(next);
        EXPECT_EQ(cache.SharedPrefix(next, 720, 1280), c.shared) << c.what;
    }
}

}  // namespace
}  // namespace qipan::platform
