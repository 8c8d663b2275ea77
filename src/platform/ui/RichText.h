// Rich-text tags in label strings: <color=#rrggbb> or <color=#rrggbbaa>
// (also a few colour names), <b>, <i>, <size=N>, each closed by </tag>;
// tags nest. Text that looks like a tag but is not one stays as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

namespace qipan::platform {

struct RichSpan {
    std::string text;  // UTF-8, no tags
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    std::optional<int> size;  // canvas units
};

// The text as styled spans, in order (adjacent spans differ in style).
std::vector<RichSpan> ParseRichText(std::string_view text);

// The text without its tags.
std::string StripTags(std::string_view text);

// Number of UTF-8 code points.
int CodePointCount(std::string_view text);
// Byte offset of code point `index` (the size for index >= count).
std::size_t CodePointOffset(std::string_view text, int index);

}  // namespace qipan::platform
