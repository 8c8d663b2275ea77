#include "AppIconArt.h"

#include <fmt/format.h>

#include <algorithm>

#include "AssetWriter.h"
#include "Palette.h"
#include "PieceArt.h"
#include "Shapes.h"
#include "StoneArt.h"
#include "WoodGrain.h"

namespace qipan::art {

namespace {

constexpr double kDesign = 512.0;
// The tile leaves a margin for its shadow, as icon themes expect.
constexpr double kTileInset = 28.0;
constexpr double kTileSize = kDesign - 2 * kTileInset;
constexpr double kTileRadius = 92.0;

void TilePath(cairo_t* cr) {
    Shapes::RoundedRect(cr, kTileInset, kTileInset, kTileSize, kTileSize, kTileRadius);
}

void PaintTile(cairo_t* cr, int size) {
    Shapes::SoftShadow(cr, TilePath, 14.0, 0.0, 8.0, Rgba::Hex(0x000000, 0.35));
    cairo_save(cr);
    TilePath(cr);
    cairo_clip(cr);
    // The wood is painted in device pixels: undo the design scale for it.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    WoodStyle wood;
    wood.light = palette::kBoardLight;
    wood.dark = palette::kBoardDark;
    wood.ringPitch = std::max(6.0, 46.0 * size / kDesign);
    wood.ringWarp = 60.0 * size / kDesign;
    wood.grainAngle = 0.35;
    wood.seed = 8;
    WoodGrain::Paint(cr, 0, 0, size, size, wood);
    cairo_restore(cr);
    // A corner of the board's grid: four lines each way, under the pieces.
    cairo_set_line_width(cr, 7.0);
    const Rgba ink = palette::kInk;
    cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, 0.78);
    for (int i = 0; i < 4; ++i) {
        const double at = 120.0 + i * 92.0;
        cairo_move_to(cr, at, 0.0);
        cairo_line_to(cr, at, kDesign);
        cairo_move_to(cr, 0.0, at);
        cairo_line_to(cr, kDesign, at);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // A light rim so the tile reads on dark panels too.
    TilePath(cr);
    cairo_set_line_width(cr, 5.0);
    cairo_set_source_rgba(cr, 1.0, 0.96, 0.86, 0.55);
    cairo_stroke(cr);
}

}  // namespace

const std::vector<int>& AppIconArt::ThemeSizes() {
    static const std::vector<int> sizes{48, 64, 128, 256, 512};
    return sizes;
}

std::unique_ptr<Surface> AppIconArt::Render(int size) {
    auto surface = std::make_unique<Surface>(size, size);
    cairo_t* cr = surface->Cr();
    const double scale = size / kDesign;
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    PaintTile(cr, size);
    cairo_restore(cr);
    // The stone and piece painters work in device pixels (their wood and
    // shading are pixel recipes): give them scaled places, no matrix.
    StoneArt::PaintStone(cr, 304.0 * scale, 120.0 * scale, 62.0 * scale, false);
    StoneArt::PaintStone(cr, 396.0 * scale, 212.0 * scale, 62.0 * scale, true);
    const double cx = 204.0 * scale;
    const double cy = 316.0 * scale;
    const double r = 130.0 * scale;
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::Circle(c, cx, cy, r); }, 16.0 * scale, 0.0, 12.0 * scale,
        Rgba::Hex(0x000000, 0.45));
    PieceArt::PaintPiece(cr, cx, cy, r, "帅", true, 8);
    return surface;
}

int AppIconArt::WriteTheme(const std::filesystem::path& root, const std::string& name) {
    AssetWriter writer(root);
    int files = 0;
    for (const int size : ThemeSizes()) {
        writer.Write(fmt::format("hicolor/{0}x{0}/apps/{1}.png", size, name),
                     Render(size)->EncodePng());
        ++files;
    }
    return files;
}

}  // namespace qipan::art
