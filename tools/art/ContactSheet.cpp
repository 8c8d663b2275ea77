/*
 * Picks pictures by name, lays them out in a grid of at most eight columns and writes the sheet as
 * one PNG. A picture and its spec are matched by index alone, so `pictures` must hold one surface
 * per catalog entry in catalog order, as Generator::RenderAll returns them.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "TextPainter.h"

namespace qipan::art {

void ContactSheet::Write(const Catalog& catalog,
                         const std::vector<std::unique_ptr<Surface>>& pictures,
                         const std::filesystem::path& file, const std::string& filter, int cell) {
    // The filter is a list of name parts separated by '|'.
    std::vector<std::string> parts;
    // "tu_|icon" gives two parts. An empty filter gives one empty part, which every name contains;
    // a trailing '|' adds such a part too and thereby selects everything.
    for (std::size_t start = 0;;) {
        const std::size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < catalog.Specs().size(); ++i) {
        for (const std::string& part : parts) {
            if (catalog.Specs()[i].name.find(part) != std::string::npos) {
                chosen.push_back(i);
                // A name that contains two of the parts is still shown once.
                break;
            }
        }
    }
    const int columns = std::max(1, std::min(8, static_cast<int>(chosen.size())));
    // Rounds up: 17 pictures take 8 columns and (17 + 7) / 8 = 3 rows. With nothing chosen, the
    // sheet is one empty cell.
    const int rows = std::max(1, (static_cast<int>(chosen.size()) + columns - 1) / columns);
    const int label = 26;
    Surface sheet(columns * cell, rows * (cell + label));
    cairo_t* cr = sheet.Cr();
    for (int y = 0; y < sheet.Height(); y += 16) {
        for (int x = 0; x < sheet.Width(); x += 16) {
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            cairo_set_source_rgb(cr, dark ? 0.62 : 0.72, dark ? 0.64 : 0.74, dark ? 0.68 : 0.78);
            cairo_rectangle(cr, x, y, 16, 16);
            cairo_fill(cr);
        }
    }
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        const SpriteSpec& spec = catalog.Specs()[chosen[k]];
        const Surface& pic = *pictures[chosen[k]];
        const int cx = static_cast<int>(k) % columns * cell;
        const int cy = static_cast<int>(k) / columns * (cell + label);
        // Shrinks to leave 4 pixels at both ends of the longer side but never enlarges: in a cell
        // of 200, a 1306 pixel picture gets 192 / 1306, about 0.15.
        const double scale = std::min(1.0, (cell - 8.0) / std::max(pic.Width(), pic.Height()));
        cairo_save(cr);
        cairo_translate(cr, cx + (cell - pic.Width() * scale) / 2.0,
                        cy + (cell - pic.Height() * scale) / 2.0);
        cairo_scale(cr, scale, scale);
        // Set after the scaling, as cairo ties a source to the transformation in force at this
        // moment.
        cairo_set_source_surface(cr, pic.Raw(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        TextStyle style;
        style.family = "DejaVu Sans";
        style.size = 13;
        style.color = Rgba::Hex(0x101010);
        TextPainter::Draw(
            cr, spec.name + " " + std::to_string(pic.Width()) + "x" + std::to_string(pic.Height()),
            cx + cell / 2.0, cy + cell + label / 2.0, style);
    }
    const std::vector<std::uint8_t> png = sheet.EncodePng();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace qipan::art
