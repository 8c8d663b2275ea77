// Lays a DrawText out in pixels: rich-text spans, word wrapping (Latin
// words break at spaces, CJK characters anywhere), explicit line breaks,
// line spacing, horizontal and vertical alignment and best fit. The result
// is a list of runs (one style, one line each) placed relative to the top
// left of the text's box, plus what the caret and the reveal effect need.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

namespace qipan::platform {

class FontCache;

struct TextRun {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    std::optional<DrawColor> color;  // from a colour tag
    int x = 0;                       // pixels from the box's left edge
    int y = 0;                       // pixels from the box's top edge
    int w = 0;
    int h = 0;
    int lineTop = 0;  // the line this run sits on
    int lineHeight = 0;
    int firstChar = 0;  // code points from the text's start, tags not counted
    int charCount = 0;
};

struct TextLayoutResult {
    std::vector<TextRun> runs;
    int totalChars = 0;
    int sizeUsed = 0;  // the base size in pixels after best fit
    // Where a caret stands with no text (alignment start of the first line).
    int emptyCaretX = 0;
    int emptyCaretY = 0;
    int emptyLineHeight = 0;
};

// `boxW` x `boxH` is the text's rectangle and `scale` pixels per canvas unit.
TextLayoutResult LayoutText(const DrawText& text, int boxW, int boxH, float scale,
                            FontCache& fonts);

// Width in pixels of `text` in the run's font and style.
int MeasureRunText(const TextRun& run, const std::string& family, const std::string& file,
                   const std::string& text, FontCache& fonts);

}  // namespace qipan::platform
