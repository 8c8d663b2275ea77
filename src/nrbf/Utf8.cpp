/*
 * Walks a text one sequence at a time: the lead byte gives the length, then the bytes after it are
 * checked for range.
 */
#include "nrbf/Utf8.h"

namespace qipan::nrbf {

std::size_t Utf8SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 could only begin overlong forms of ASCII, so they start nothing.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const std::size_t length = Utf8SequenceLength(lead);
        // Refuses a truncated sequence before the loop below could index past the end.
        if (length == 0 || length > text.size() - i) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<std::uint8_t>(text[i + k]) & 0xC0U) != 0x80U) {
                return false;
            }
        }
        // Two-byte forms need no such check, as leads below C2 are already refused.
        if (length >= 3) {
            const auto second = static_cast<std::uint8_t>(text[i + 1]);
            // Overlong three- and four-byte forms, surrogates, above U+10FFFF.
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace qipan::nrbf
