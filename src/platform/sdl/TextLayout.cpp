/*
 * Turns a DrawText into positioned runs in stages. SpansOf splits it by style, AtomsOf cuts the
 * spans into unbreakable pieces numbered by code point, LayoutAt measures these and breaks them
 * into lines at one base size, and LayoutText chooses the size, aligns the lines and merges
 * neighbouring atoms into runs. Placed entries point into the atom vector and atoms index the span
 * vector, so both must stay unchanged until the runs are built. Best fit repeats only the LayoutAt
 * stage.
 */
#include "platform/sdl/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/FontCache.h"
#include "platform/ui/RichText.h"

namespace qipan::platform {
namespace {

// Sizes stay unscaled here, so the same spans serve each trial size of a best fit.
struct Span {
    std::string text;
    std::optional<DrawColor> color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // canvas units
};

// A piece that is never split across lines.
struct Atom {
    // firstChar counts on across spans. A newline atom has empty text but still counts as one
    // character, which keeps later positions in step with the text.
    std::size_t span = 0;
    std::string text;
    int firstChar = 0;
    int charCount = 0;
    bool space = false;
    bool newline = false;
};

// All zero when there is no font, so such text takes no room.
struct Metrics {
    int width = 0;
    int height = 0;
    int ascent = 0;
    int lineSkip = 0;
};

// Plain text becomes a single span with its tags left as literal characters. In rich text, a tag
// can add bold or italic to the base style but not remove it, while a tagged size replaces the
// base size.
std::vector<Span> SpansOf(const DrawText& text) {
    std::vector<Span> spans;
    if (!text.rich) {
        spans.push_back(Span{text.text, std::nullopt, text.bold, text.italic, text.size});
        return spans;
    }
    for (const RichSpan& rich : ParseRichText(text.text)) {
        std::optional<DrawColor> color;
        if (rich.color) {
            color = DrawColor{rich.color->r, rich.color->g, rich.color->b, rich.color->a};
        }
        spans.push_back(Span{rich.text, color, text.bold || rich.bold, text.italic || rich.italic,
                             rich.size.value_or(text.size)});
    }
    return spans;
}

// A stray continuation byte counts as length 1, so a scan over malformed text still moves forward.
std::size_t CodePointLength(unsigned char lead) {
    return lead < 0x80U ? 1 : lead >= 0xF0U ? 4 : lead >= 0xE0U ? 3 : lead >= 0xC0U ? 2 : 1;
}

// The shift masks the length bits off the lead byte, then each following byte adds six bits. For
// E4 BD A0 with length 3: 0xE4 & 0x0F = 4, then 0x13D, then 0x4F60.
std::uint32_t DecodeAt(const std::string& s, std::size_t i, std::size_t length) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (length == 1) {
        return lead;
    }
    std::uint32_t cp = lead & (0xFFU >> (length + 1));
    for (std::size_t k = 1; k < length && i + k < s.size(); ++k) {
        cp = (cp << 6U) | (static_cast<unsigned char>(s[i + k]) & 0x3FU);
    }
    return cp;
}

// CJK ideographs, kana, full-width forms and their punctuation break anywhere.
bool BreaksAnywhere(std::uint32_t cp) {
    // There is no upper bound, so Hangul syllables and emoji break anywhere as well.
    return cp >= 0x2E80U;
}

// Collects characters into a word until a space, a newline or a freely breaking character, each of
// which becomes an atom of its own. "ab c" gives "ab" (first 0, count 2), " " (2, 1) and "c" (3,
// 1). The word is also flushed at the end of each span, so an atom has exactly one style, and a
// line may therefore break where the style changes inside a word.
std::vector<Atom> AtomsOf(const std::vector<Span>& spans) {
    std::vector<Atom> atoms;
    int chars = 0;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const std::string& text = spans[s].text;
        Atom word{s, {}, chars, 0, false, false};
        auto flushWord = [&] {
            if (!word.text.empty()) {
                atoms.push_back(word);
            }
            word = Atom{s, {}, chars, 0, false, false};
        };
        std::size_t i = 0;
        while (i < text.size()) {
            // A sequence cut off at the end of the text is shortened to the bytes that are there.
            const std::size_t len =
                std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
            const std::uint32_t cp = DecodeAt(text, i, len);
            const std::string piece = text.substr(i, len);
            if (cp == '\n' || cp == ' ' || BreaksAnywhere(cp)) {
                flushWord();
                atoms.push_back(
                    Atom{s, cp == '\n' ? std::string() : piece, chars, 1, cp == ' ', cp == '\n'});
                ++chars;
                // flushWord started the new word at the separator's own index, so the start has to
                // move past it.
                word.firstChar = chars;
            } else {
                word.text += piece;
                ++word.charCount;
                ++chars;
            }
            i += len;
        }
        flushWord();
    }
    return atoms;
}

// The cache is asked without a style, so the style is set on the font it returns; call this again
// before measuring in another style. The comparison avoids needless changes, as setting a style
// makes SDL_ttf drop its cached glyphs.
TTF_Font* FontFor(const DrawText& text, int pixelSize, bool bold, bool italic, FontCache& fonts) {
    TTF_Font* font = fonts.Get(text.family, text.file, std::max(1, pixelSize));
    if (font != nullptr) {
        const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
        if (TTF_GetFontStyle(font) != style) {
            TTF_SetFontStyle(font, style);
        }
    }
    return font;
}

// An empty text gives the vertical metrics alone, which LayoutAt uses for the base font. If
// SDL_ttf cannot size the text, the width stays 0.
Metrics Measure(TTF_Font* font, const std::string& text) {
    Metrics m;
    if (font == nullptr) {
        return m;
    }
    m.height = TTF_FontHeight(font);
    m.ascent = TTF_FontAscent(font);
    m.lineSkip = TTF_FontLineSkip(font);
    if (!text.empty()) {
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) {
            m.width = w;
        }
    }
    return m;
}

// x is measured from the start of the line; alignment is added only in LayoutText.
struct Placed {
    const Atom* atom;
    int x;
    Metrics metrics;
    int pixelSize;
};

struct Line {
    std::vector<Placed> atoms;
    int width = 0;
    int height = 0;
    int ascent = 0;
};

// The base values come from the DrawText's own size and style, not from tagged spans, and are
// filled even when there are no atoms.
struct Trial {
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
    int basePixels = 0;
    int baseHeight = 0;
    int baseAscent = 0;
};

// Fills lines greedily from left to right. Tagged sizes shrink or grow with the base size: with
// text.size 20, baseSize 10 and scale 2, the factor is 0.5, so the base becomes 20 pixels and a
// span tagged 30 becomes 30 pixels.
Trial LayoutAt(const DrawText& text, const std::vector<Span>& spans, const std::vector<Atom>& atoms,
               int baseSize, int boxW, float scale, FontCache& fonts) {
    Trial trial;
    const float factor =
        text.size > 0 ? static_cast<float>(baseSize) / static_cast<float>(text.size) : 1.0F;
    auto pixelsOf = [&](int canvasSize) {
        return std::max(
            1, static_cast<int>(std::lround(static_cast<float>(canvasSize) * factor * scale)));
    };
    trial.basePixels = pixelsOf(text.size);
    const Metrics base =
        Measure(FontFor(text, trial.basePixels, text.bold, text.italic, fonts), "");
    trial.baseHeight = base.height;
    trial.baseAscent = base.ascent;
    std::vector<Line> lines(1);
    for (const Atom& atom : atoms) {
        if (atom.newline) {
            lines.emplace_back();
            continue;
        }
        const Span& span = spans[atom.span];
        const int px = pixelsOf(span.size);
        const Metrics m = Measure(FontFor(text, px, span.bold, span.italic, fonts), atom.text);
        Line* line = &lines.back();
        // An atom wider than the box is placed anyway when the line is empty; otherwise it would
        // leave a blank line before it and still not fit.
        if (text.wrap && line->width + m.width > boxW && !line->atoms.empty()) {
            lines.emplace_back();
            line = &lines.back();
        }
        // The line count test keeps the leading spaces of the very first line.
        if (atom.space && line->atoms.empty() && lines.size() > 1 && text.wrap) {
            // A wrapped line does not start with the space it broke at.
            continue;
        }
        line->atoms.push_back(Placed{&atom, line->width, m, px});
        line->width += m.width;
        line->height = std::max(line->height, m.lineSkip);
        line->ascent = std::max(line->ascent, m.ascent);
    }
    int height = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        // A line without atoms, as between two newlines, takes the base font's height so that it
        // still shows as a blank line.
        if (line.height == 0) {
            line.height = base.lineSkip;
            line.ascent = base.ascent;
        }
        // Trailing spaces take no room at the line's end.
        while (!line.atoms.empty() && line.atoms.back().atom->space) {
            line.width -= line.atoms.back().metrics.width;
            line.atoms.pop_back();
        }
        const int pitch = static_cast<int>(
            std::lround(static_cast<float>(line.height) * std::max(0.1F, text.lineSpacing)));
        // Line spacing applies between lines but not below the last. Two lines of height 20 with
        // spacing 1.5 make 30 + 20 = 50.
        height += i + 1 < lines.size() ? pitch : line.height;
        trial.width = std::max(trial.width, line.width);
    }
    trial.height = height;
    trial.lines = std::move(lines);
    return trial;
}

// Wrapped lines only overflow the width with a word longer than the line.
bool Fits(const Trial& trial, int boxW, int boxH) {
    return trial.height <= boxH && trial.width <= boxW;
}

}  // namespace

TextLayoutResult LayoutText(const DrawText& text, int boxW, int boxH, float scale,
                            FontCache& fonts) {
    const std::vector<Span> spans = SpansOf(text);
    const std::vector<Atom> atoms = AtomsOf(spans);
    Trial trial;
    if (text.bestFit && text.maxSize >= text.minSize) {
        // The largest size that fits; the smallest when none does.
        int lo = std::max(1, text.minSize);
        int hi = std::max(lo, text.maxSize);
        // Laid out before the search, so that this result stands when no larger size fits.
        trial = LayoutAt(text, spans, atoms, lo, boxW, scale, fonts);
        while (lo < hi) {
            // Rounding up is what ends the loop: with lo 10 and hi 11, rounding down would give 10
            // again, and lo = mid would change nothing. The search relies on a size fitting
            // whenever a larger one does.
            const int mid = (lo + hi + 1) / 2;
            Trial t = LayoutAt(text, spans, atoms, mid, boxW, scale, fonts);
            if (Fits(t, boxW, boxH)) {
                lo = mid;
                trial = std::move(t);
            } else {
                hi = mid - 1;
            }
        }
        if (trial.basePixels == 0) {
            trial = LayoutAt(text, spans, atoms, lo, boxW, scale, fonts);
        }
    } else {
        trial = LayoutAt(text, spans, atoms, text.size, boxW, scale, fonts);
    }

    TextLayoutResult result;
    result.sizeUsed = trial.basePixels;
    int top = 0;
    switch (text.alignV) {
        case TextAlignV::Top:
            break;
        case TextAlignV::Middle:
            // Text taller than the box gets a negative top and spills over both edges evenly: a
            // height of 120 in a box of 100 starts at -10.
            top = (boxH - trial.height) / 2;
            break;
        case TextAlignV::Bottom:
            top = boxH - trial.height;
            break;
    }
    auto lineStart = [&](int width) {
        switch (text.alignH) {
            case TextAlignH::Left:
                return 0;
            case TextAlignH::Center:
                return (boxW - width) / 2;
            case TextAlignH::Right:
                return boxW - width;
        }
        return 0;
    };
    result.emptyCaretX = lineStart(0);
    result.emptyCaretY = top;
    result.emptyLineHeight = trial.baseHeight;
    int y = top;
    for (std::size_t li = 0; li < trial.lines.size(); ++li) {
        const Line& line = trial.lines[li];
        const int x0 = lineStart(line.width);
        for (const Placed& p : line.atoms) {
            const Span& span = spans[p.atom->span];
            TextRun* last = result.runs.empty() ? nullptr : &result.runs.back();
            // Atoms join the previous run only on the same line, in the same style and with
            // consecutive character numbers, so firstChar and charCount describe an unbroken
            // stretch of the text.
            const bool sameRun = last != nullptr && last->lineTop == y &&
                                 last->pixelSize == p.pixelSize && last->bold == span.bold &&
                                 last->italic == span.italic && last->color == span.color &&
                                 last->firstChar + last->charCount == p.atom->firstChar;
            if (sameRun) {
                last->text += p.atom->text;
                last->charCount += p.atom->charCount;
                // The right edge of this atom less the start of the run: the sum of the atom
                // widths, not a new measurement of the joined text.
                last->w = p.x + p.metrics.width + x0 - last->x;
                continue;
            }
            TextRun run;
            run.text = p.atom->text;
            run.pixelSize = p.pixelSize;
            run.bold = span.bold;
            run.italic = span.italic;
            run.color = span.color;
            run.x = x0 + p.x;
            // Puts all sizes of a line on one baseline: with a line ascent of 30, an atom of
            // ascent 20 starts 10 pixels lower.
            run.y = y + (line.ascent - p.metrics.ascent);
            run.w = p.metrics.width;
            run.h = p.metrics.height;
            run.lineTop = y;
            run.lineHeight = line.height;
            run.firstChar = p.atom->firstChar;
            run.charCount = p.atom->charCount;
            result.runs.push_back(std::move(run));
        }
        // Must stay the same formula as the pitch in LayoutAt, or the lines would no longer match
        // the height used for fitting and alignment.
        y += static_cast<int>(
            std::lround(static_cast<float>(line.height) * std::max(0.1F, text.lineSpacing)));
    }
    // Taken from the atoms and not the runs, so newlines and the spaces dropped at line ends are
    // counted too.
    result.totalChars = atoms.empty() ? 0 : atoms.back().firstChar + atoms.back().charCount;
    return result;
}

// FontFor reads only the family and the file from its DrawText, so a probe with these two is
// enough; size and style come from the run. The result is 0 without a font.
int MeasureRunText(const TextRun& run, const std::string& family, const std::string& file,
                   const std::string& text, FontCache& fonts) {
    DrawText probe;
    probe.family = family;
    probe.file = file;
    return Measure(FontFor(probe, run.pixelSize, run.bold, run.italic, fonts), text).width;
}

}  // namespace qipan::platform
