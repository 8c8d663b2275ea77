/*
 * Packing runs in two stages: the sorted pictures are first given places on shelves and pages,
 * then the pages are created at their used size and the pictures painted in. Placing first is what
 * lets each page be sized before anything is drawn. A further call replaces the earlier pages and
 * sprites.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <stdexcept>

namespace qipan::art {

void AtlasPacker::Pack(std::vector<PackInput> inputs) {
    // Tall pictures first keeps the heights on a shelf close together; equal heights fall back to
    // the name, so input order has no effect.
    std::sort(inputs.begin(), inputs.end(), [](const PackInput& a, const PackInput& b) {
        if (a.pixels->Height() != b.pixels->Height()) {
            return a.pixels->Height() > b.pixels->Height();
        }
        return a.name < b.name;
    });
    struct Place {
        // Points into the sorted inputs, which must not be changed until painting is done.
        const PackInput* input;
        int page, x, y;
    };
    std::vector<Place> places;
    std::vector<int> pageHeights;
    int page = 0;
    int shelfY = 0;
    int shelfH = 0;
    int cursorX = 0;
    pageHeights.push_back(0);
    for (const PackInput& in : inputs) {
        const int w = in.pixels->Width() + 2 * kPadding;
        const int h = in.pixels->Height() + 2 * kPadding;
        // Padding counts towards the limit, so the largest picture is 2044 pixels each way.
        if (w > kPageWidth || h > kMaxPageHeight) {
            throw std::invalid_argument("picture " + in.name + " is too large for a sprite set");
        }
        // Pictures of 1000 x 500 take 1004 x 504 with padding: two fill a shelf, the third starts
        // one at y 504, and the ninth would end at 2520, past 2048, so it opens page 1.
        if (cursorX + w > kPageWidth) {
            shelfY += shelfH;
            cursorX = 0;
            shelfH = 0;
        }
        if (shelfY + h > kMaxPageHeight) {
            ++page;
            pageHeights.push_back(0);
            shelfY = 0;
            cursorX = 0;
            shelfH = 0;
        }
        places.push_back({&in, page, cursorX + kPadding, shelfY + kPadding});
        cursorX += w;
        shelfH = std::max(shelfH, h);
        pageHeights[static_cast<std::size_t>(page)] =
            std::max(pageHeights[static_cast<std::size_t>(page)], shelfY + h);
    }
    pages_.clear();
    sprites_.clear();
    for (std::size_t p = 0; p < pageHeights.size(); ++p) {
        // Pages as narrow as their widest shelf would save little; keep the width.
        int usedWidth = 0;
        for (const Place& pl : places) {
            if (static_cast<std::size_t>(pl.page) == p) {
                usedWidth = std::max(usedWidth, pl.x + pl.input->pixels->Width() + kPadding);
            }
        }
        // With no inputs there is still one page, of 1 x 1.
        pages_.push_back(
            std::make_unique<Surface>(std::max(usedWidth, 1), std::max(pageHeights[p], 1)));
    }
    for (const Place& pl : places) {
        cairo_t* cr = pages_[static_cast<std::size_t>(pl.page)]->Cr();
        const int w = pl.input->pixels->Width();
        const int h = pl.input->pixels->Height();
        cairo_save(cr);
        // SOURCE copies alpha as it is instead of blending, PAD stretches the edge pixels into the
        // border, and NEAREST keeps each pixel exact.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, pl.input->pixels->Raw(), pl.x, pl.y);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, pl.x - kPadding, pl.y - kPadding, w + 2 * kPadding, h + 2 * kPadding);
        cairo_fill(cr);
        cairo_restore(cr);
        sprites_.push_back({pl.input->name, pl.page, pl.x, pl.y, w, h, pl.input->border});
    }
    std::sort(sprites_.begin(), sprites_.end(),
              [](const PackedSprite& a, const PackedSprite& b) { return a.name < b.name; });
}

}  // namespace qipan::art
