/*
 * Turns one word of a command into a bounded number and words the complaint when it does not fit.
 * The digits are gathered into a magnitude first, and sign and bounds are applied afterwards, so a
 * malformed word is reported as NotWhole whatever its size. The output value is written only when
 * the result is None.
 */
#include "uci/UciNumber.h"

namespace qipan::xiangqi {

NumberFault ParseWholeNumber(std::string_view text, long long min, long long max, long long& value,
                             bool saturate) {
    if (text.empty()) {
        return NumberFault::Missing;
    }
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') {
        i = 1;
    }
    if (i == text.size()) {
        return NumberFault::NotWhole;
    }
    // Digits beyond the maximum's size saturate instead of overflowing.
    long long magnitude = 0;
    bool huge = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return NumberFault::NotWhole;
        }
        if (!huge) {
            magnitude = magnitude * 10 + (c - '0');
            // Past 2^53 the magnitude stops growing, so the multiplication cannot overflow; later
            // characters are still checked to be digits.
            huge = magnitude > (1LL << 53);
        }
    }
    if (negative) {
        if (huge || -magnitude < min) {
            return NumberFault::TooSmall;
        }
        value = -magnitude;
        return NumberFault::None;
    }
    if (magnitude < min) {
        return NumberFault::TooSmall;
    }
    if (huge || magnitude > max) {
        if (!saturate) {
            return NumberFault::TooLarge;
        }
        value = max;
        return NumberFault::None;
    }
    value = magnitude;
    return NumberFault::None;
}

std::string NumberComplaint(NumberFault fault, std::string_view text, long long min,
                            long long max) {
    std::string range = "a whole number";
    range += " from " + std::to_string(min);
    // A maximum of 2^53 or more is left out of the text, which then names only the minimum.
    if (max < (1LL << 53)) {
        range += " to " + std::to_string(max);
    }
    if (fault == NumberFault::Missing) {
        return "needs " + range + ", got nothing";
    }
    return "needs " + range + ", got '" + std::string(text) + "'";
}

}  // namespace qipan::xiangqi
