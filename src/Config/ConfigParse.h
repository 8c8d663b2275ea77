// ConfigParse: text helpers for the columns of table rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qipan {

class ConfigParse {
public:
    // Every backslash-n pair, then every "/n", becomes a newline.
    static std::string ReplaceNewLineSymbol(const std::string& text);
    // True for no text, the empty text and "0".
    static bool StringIsNull(const std::optional<std::string>& text);
    // Without its first and last characters when it starts with a double
    // quote; otherwise unchanged. A lone double quote becomes empty.
    static std::string DelQuotationMarks(const std::string& text);
    // No list when StringIsNull; otherwise the pieces between `factor`
    // characters, empty ones kept, less one empty last piece.
    static std::optional<std::vector<std::string>> ToStringList(
        const std::optional<std::string>& text, char factor);
    // The non-empty pieces as decimal numbers; empty for no list. A piece
    // that is not a 32-bit decimal number is left out with a warning.
    static std::vector<std::int32_t> ToIntList(const std::optional<std::string>& text, char factor);
    static std::vector<std::uint32_t> ToUintList(const std::optional<std::string>& text,
                                                 char factor);
};

}  // namespace qipan
