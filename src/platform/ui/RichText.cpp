/*
 * Turns tagged text into styled spans with a stack of styles. An opening tag pushes a copy of the
 * top style with one field changed, a closing tag pops it, and the characters between gather in a
 * buffer that is flushed as a span when a tag takes effect. StripTags joins the spans of the same
 * parse, so both agree on what counts as a tag. The code point helpers work on the raw bytes and
 * know nothing of tags.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace qipan::platform {
namespace {

struct Style {
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    std::optional<int> size;
};

std::optional<Color> ParseColor(std::string_view v) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2) {
        v = v.substr(1, v.size() - 2);
    }
    struct Named {
        const char* name;
        Color color;
    };
    static constexpr Named names[] = {
        {"red", Color::FromBytes(255, 0, 0)},
        {"green", Color::FromBytes(0, 128, 0)},
        {"blue", Color::FromBytes(0, 0, 255)},
        {"white", Color::White()},
        {"black", Color::Black()},
        {"yellow", Color::FromBytes(255, 235, 4)},
        {"orange", Color::FromBytes(255, 165, 0)},
        {"grey", Color::FromBytes(128, 128, 128)},
        {"gray", Color::FromBytes(128, 128, 128)},
    };
    for (const Named& n : names) {
        if (v == n.name) {
            return n.color;
        }
    }
    if (v.empty() || v.front() != '#' || (v.size() != 7 && v.size() != 9)) {
        return std::nullopt;
    }
    // Alpha stays 255 when only six digits are given: "#ff8000" fills three channels and ends as
    // 255, 128, 0, 255.
    int bytes[4] = {255, 255, 255, 255};
    const std::size_t channels = (v.size() - 1) / 2;
    for (std::size_t k = 0; k < channels; ++k) {
        const std::string pair(v.substr(1 + 2 * k, 2));
        // Checked by hand because strtol would take a sign or a space, and would stop quietly at a
        // bad digit.
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1]))) {
            return std::nullopt;
        }
        bytes[k] = static_cast<int>(std::strtol(pair.c_str(), nullptr, 16));
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Applies the tag at `tag` (without the angle brackets) to the style stack;
// false when it is no tag this parser knows.
bool ApplyTag(std::string_view tag, std::vector<Style>& stack) {
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) {
        tag.remove_prefix(1);
    }
    const std::size_t eq = tag.find('=');
    const std::string_view name = tag.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? "" : tag.substr(eq + 1);
    if (name != "b" && name != "i" && name != "color" && name != "size") {
        return false;
    }
    if (closing) {
        // The base style is never popped, so stack.back() stays valid; a closing tag with nothing
        // open is still taken out of the text.
        if (stack.size() > 1) {
            stack.pop_back();
        }
        return true;
    }
    Style next = stack.back();
    if (name == "b") {
        next.bold = true;
    } else if (name == "i") {
        next.italic = true;
    } else if (name == "color") {
        const auto color = ParseColor(value);
        if (!color) {
            return false;
        }
        next.color = color;
    } else {
        // atoi gives 0 for a value that is no number, so such a tag is refused and stays in the
        // text.
        const int size = std::atoi(std::string(value).c_str());
        if (size <= 0) {
            return false;
        }
        next.size = size;
    }
    stack.push_back(next);
    return true;
}

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view text) {
    std::vector<RichSpan> spans;
    std::vector<Style> stack{Style{}};
    std::string current;
    auto flush = [&] {
        if (current.empty()) {
            return;
        }
        const Style& s = stack.back();
        // Text whose style equals the last span's joins it: "a<b></b>c" gives the one span "ac".
        if (!spans.empty()) {
            RichSpan& last = spans.back();
            const bool same = last.bold == s.bold && last.italic == s.italic &&
                              last.size == s.size && last.color == s.color;
            if (same) {
                last.text += current;
                current.clear();
                return;
            }
        }
        spans.push_back(RichSpan{current, s.color, s.bold, s.italic, s.size});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                // The tag is tried on a copy because flush reads the top of the stack: the text
                // gathered so far must go out in the old style before the new stack takes over.
                std::vector<Style> trial = stack;
                if (ApplyTag(tag, trial)) {
                    flush();
                    stack = std::move(trial);
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unknown or unclosed tag adds only its "<" here, and the scan goes on just after it.
        // In "<<b>x" the first "<" stays as text and "<b>" still works.
        current.push_back(text[i]);
        ++i;
    }
    flush();
    return spans;
}

std::string StripTags(std::string_view text) {
    std::string out;
    for (const RichSpan& span : ParseRichText(text)) {
        out += span.text;
    }
    return out;
}

int CodePointCount(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the top bits 10, so counting the other bytes counts each
        // character once, however many bytes it takes.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

std::size_t CodePointOffset(std::string_view text, int index) {
    if (index <= 0) {
        return 0;
    }
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            // Stops at the first byte of the wanted code point: in "éa", index 1 gives byte 2.
            if (seen == index) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

}  // namespace qipan::platform
