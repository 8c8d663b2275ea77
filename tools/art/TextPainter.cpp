/*
 * Sets text through Pango and places it by its visible ink instead of its line box, so a glyph
 * looks centred on a stone or button. Measuring and drawing build their layout in the same helper,
 * which keeps a measured size true for the drawn text. Drawing goes through the outline path, and
 * size fitting repeats the measurement at smaller and smaller sizes.
 */
#include "TextPainter.h"

#include <pango/pangocairo.h>

#include <memory>

namespace qipan::art {

namespace {

struct LayoutFree {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutFree>;

LayoutPtr MakeLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    LayoutPtr layout(pango_cairo_create_layout(cr));
    PangoContext* context = pango_layout_get_context(layout.get());
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // The layout existed before its context got the new font options, so it must be told to drop
    // anything worked out with the old ones.
    pango_layout_context_changed(layout.get());

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.family.c_str());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, so the result does not depend on a screen resolution
    // setting. Size 32 is passed as 32 * PANGO_SCALE.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    if (style.letterSpacing != 0.0) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(
                                          static_cast<int>(style.letterSpacing * PANGO_SCALE)));
        pango_layout_set_attributes(layout.get(), attrs);
        pango_attr_list_unref(attrs);
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

// Moves the current point so that the layout's ink is centred on (cx, cy).
void MoveToInkCentre(cairo_t* cr, PangoLayout* layout, double cx, double cy) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    const double x = static_cast<double>(ink.x) / PANGO_SCALE;
    const double y = static_cast<double>(ink.y) / PANGO_SCALE;
    const double w = static_cast<double>(ink.width) / PANGO_SCALE;
    const double h = static_cast<double>(ink.height) / PANGO_SCALE;
    // Ink may start away from the layout's origin, so its offset is taken off too. For cx = 100,
    // ink x = 3 and width 40, the origin goes to 77 and the ink spans 80 to 120.
    cairo_move_to(cr, cx - x - w / 2.0, cy - y - h / 2.0);
}

}  // namespace

TextBox TextPainter::Measure(const std::string& text, const TextStyle& style) {
    // Pango needs a context to lay text out, but nothing is drawn, so one pixel is enough.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    TextBox box;
    {
        LayoutPtr layout = MakeLayout(cr, text, style);
        PangoRectangle ink;
        pango_layout_get_extents(layout.get(), &ink, nullptr);
        box = {static_cast<double>(ink.width) / PANGO_SCALE,
               static_cast<double>(ink.height) / PANGO_SCALE};
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return box;
}

void TextPainter::AddPath(cairo_t* cr, const std::string& text, double cx, double cy,
                          const TextStyle& style) {
    LayoutPtr layout = MakeLayout(cr, text, style);
    MoveToInkCentre(cr, layout.get(), cx, cy);
    pango_cairo_layout_path(cr, layout.get());
}

void TextPainter::Draw(cairo_t* cr, const std::string& text, double cx, double cy,
                       const TextStyle& style) {
    cairo_save(cr);
    // Without this, a path left by the caller would be filled along with the text.
    cairo_new_path(cr);
    AddPath(cr, text, cx, cy, style);
    style.color.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

double TextPainter::FitSize(const std::string& text, const TextStyle& style, double maxWidth) {
    TextStyle s = style;
    // Each step takes off 6 percent: 32, 30.08, 28.28 and so on. Shrinking ends once the size is 6
    // or less, even if the text is still too wide. Letter spacing keeps its pixel value
    // throughout.
    while (s.size > 6.0 && Measure(text, s).width > maxWidth) {
        s.size *= 0.94;
    }
    return s.size;
}

}  // namespace qipan::art
