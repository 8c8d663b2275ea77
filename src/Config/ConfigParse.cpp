/*
 * Turns column text into display text, piece lists and number lists. The number lists build on
 * ToStringList, which in turn asks StringIsNull first, so a change to what counts as null text
 * reaches the lists too. The functions keep no state, and unreadable numbers are logged and
 * skipped, not thrown.
 */
#include "Config/ConfigParse.h"

#include <charconv>

#include "platform/log/Logger.h"

namespace qipan {

namespace {

// One pass from left to right; replaced text is not searched again. `from` must not be empty, or
// `start` would never advance. With "a/nb" and "/n", the match at 1 copies "a", adds `to` and
// resumes at 3 for "b".
std::string ReplaceAll(const std::string& text, const std::string& from, char to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start);
        result.push_back(to);
        start = at + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

template <class Number>
std::vector<Number> ToNumberList(const std::optional<std::string>& text, char factor) {
    std::vector<Number> numbers;
    const auto pieces = ConfigParse::ToStringList(text, factor);
    if (!pieces) {
        return numbers;
    }
    for (const std::string& piece : *pieces) {
        if (piece.empty()) {
            continue;
        }
        Number value{};
        const char* end = piece.data() + piece.size();
        const auto [next, error] = std::from_chars(piece.data(), end, value);
        // from_chars stops at the first character it cannot use, so "12a" parses as 12 and only
        // the `next` test rejects it. Values out of range set `error`.
        if (error != std::errc() || next != end) {
            platform::Log::Warning("ConfigParse: \"" + piece + "\" is not a number");
            continue;
        }
        numbers.push_back(value);
    }
    return numbers;
}

}  // namespace

std::string ConfigParse::ReplaceNewLineSymbol(const std::string& text) {
    return ReplaceAll(ReplaceAll(text, "\\n", '\n'), "/n", '\n');
}

bool ConfigParse::StringIsNull(const std::optional<std::string>& text) {
    return !text || text->empty() || *text == "0";
}

std::string ConfigParse::DelQuotationMarks(const std::string& text) {
    if (text.empty() || text.front() != '"') {
        return text;
    }
    // Keeps size() - 2 below from wrapping around for a lone quote.
    if (text.size() < 2) {
        return std::string();
    }
    return text.substr(1, text.size() - 2);
}

std::optional<std::vector<std::string>> ConfigParse::ToStringList(
    const std::optional<std::string>& text, char factor) {
    // A bare "0" therefore gives no list, while "0,1" split at ',' gives both pieces.
    if (StringIsNull(text)) {
        return std::nullopt;
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text->find(factor, start);
        if (at == std::string::npos) {
            pieces.push_back(text->substr(start));
            break;
        }
        pieces.push_back(text->substr(start, at - start));
        start = at + 1;
    }
    // A closing separator adds no piece: "1,2," gives "1" and "2", but "1,,2" keeps its empty
    // middle.
    if (!pieces.empty() && pieces.back().empty()) {
        pieces.pop_back();
    }
    return pieces;
}

std::vector<std::int32_t> ConfigParse::ToIntList(const std::optional<std::string>& text,
                                                 char factor) {
    return ToNumberList<std::int32_t>(text, factor);
}

std::vector<std::uint32_t> ConfigParse::ToUintList(const std::optional<std::string>& text,
                                                   char factor) {
    return ToNumberList<std::uint32_t>(text, factor);
}

}  // namespace qipan
