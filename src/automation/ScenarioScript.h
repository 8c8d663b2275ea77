// ScenarioScript: reads a scenario file into commands, one per line. Blank
// lines and lines whose first non-blank character is "#" are skipped, as is
// the text after a " #" that follows a command (a comment at the end of a
// line). A UTF-8 byte-order mark at the start is skipped. Reading does not
// judge the commands; the runner does.
//
// Load reads regular files only (not a folder, pipe or device), of at most
// kMaxScriptBytes, with lines of at most kMaxLineBytes; anything else is
// refused with an error that names the file (and the line).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/ScenarioCommand.h"

namespace qipan {

class ScenarioScript {
public:
    static constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
    static constexpr std::size_t kMaxLineBytes = 16 * 1024;
    // How much of a line or a word an error message repeats.
    static constexpr std::size_t kQuoteLength = 100;
    // How much of a failure's reason an error message keeps.
    static constexpr std::size_t kReasonLength = 400;
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    // The commands of `text`.
    static std::vector<ScenarioCommand> Parse(std::string_view text);
    // The commands of a file; none (with `error` set) when it cannot be read.
    static std::optional<std::vector<ScenarioCommand>> Load(const std::filesystem::path& file,
                                                            std::string& error);
    // A text argument as written: surrounding double quotes removed.
    static std::string Unquote(std::string_view text);
    // `text` with each "\n" made a line break (texts of files and the clipboard).
    static std::string Unescaped(std::string_view text);
    // `text` for an error message: at most kQuoteLength bytes of it, and
    // when cut, its full length.
    static std::string Quote(std::string_view text, std::size_t length = kQuoteLength);
};

}  // namespace qipan
