/*
 * Turns script text into commands by splitting at line breaks, then cutting each line into a verb
 * and arguments. Loading a file first checks its kind, size and line lengths, so parsing sees only
 * bounded input and has no failure result of its own. The helpers pass views into the caller's
 * text, and parsing copies what it keeps into strings, so the commands outlive that text. No state
 * is kept between calls.
 */
#include "automation/ScenarioScript.h"

#include <fstream>
#include <system_error>

namespace qipan {

namespace {

// Treating "\r" as blank lets scripts with CRLF line ends parse like those with LF.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Drops a trailing comment: a '#' after white space, outside double quotes.
std::string_view StripComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            // A "#" inside a word stays: "tap A#1 # go" is cut to "tap A#1 ". After an unclosed
            // quote no "#" starts a comment.
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted && i > 0 &&
                   (line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

// The first word of `text` and what follows it (trimmed). A word in double
// quotes may hold spaces (a control path through "Scroll View").
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // The returned word keeps its quotes; Parse removes them for the word list only.
    text = Trim(text);
    if (!text.empty() && text.front() == '"') {
        const auto close = text.find('"', 1);
        // The closing quote must end the word. Otherwise the text splits at the first blank, so "a
        // b"c gives "a and then b"c.
        if (close != std::string_view::npos &&
            (close + 1 == text.size() || text[close + 1] == ' ' || text[close + 1] == '\t')) {
            return {text.substr(0, close + 1), Trim(text.substr(close + 1))};
        }
    }
    const auto end = text.find_first_of(" \t");
    if (end == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, end), Trim(text.substr(end))};
}

}  // namespace

std::string ScenarioScript::Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before anything but "n", or at the very end, is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ScenarioScript::Unquote(std::string_view text) {
    text = Trim(text);
    // The size check keeps a lone quote character from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return std::string(text);
}

std::string ScenarioScript::Quote(std::string_view text, std::size_t length) {
    if (text.size() <= length) {
        return std::string(text);
    }
    // Cut at a character boundary, so the quote stays valid UTF-8.
    std::size_t cut = length;
    // The early return guarantees text[cut] exists. With length 100 and a three-byte character at
    // bytes 99 to 101, byte 100 is a continuation byte, so the cut moves back to 99.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::vector<ScenarioCommand> ScenarioScript::Parse(std::string_view text) {
    std::vector<ScenarioCommand> commands;
    // A byte-order mark some editors put first is not part of the first line.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) {
                break;
            }
            continue;
        }
        ScenarioCommand command;
        command.line = number;
        // Keeps the trailing comment, which the verb and arguments lose.
        command.source = std::string(line);
        const std::string_view body = Trim(StripComment(line));
        auto [verb, after] = SplitWord(body);
        command.verb = std::string(verb);
        command.text = std::string(after);
        auto [first, rest] = SplitWord(after);
        // For type A/B "x y", text is A/B "x y", restText is "x y" with its quotes, and words
        // holds A/B and x y without them.
        command.restText = std::string(rest);
        std::string_view words = after;
        // Ends because the remainder is always trimmed, so each pass consumes at least one
        // character. A bare "" becomes an empty argument.
        while (!words.empty()) {
            auto [word, remaining] = SplitWord(words);
            command.words.emplace_back(Unquote(word));
            words = remaining;
        }
        (void)first;
        commands.push_back(std::move(command));
        if (end == text.size()) {
            break;
        }
    }
    return commands;
}

std::optional<std::vector<ScenarioCommand>> ScenarioScript::Load(const std::filesystem::path& file,
                                                                 std::string& error) {
    const std::string name = Quote(file.string());
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot read the script " + name + ": no such file";
        return std::nullopt;
    }
    // A folder, a pipe or a device is refused before it is opened: reading a
    // pipe could block and a device could never end.
    if (!std::filesystem::is_regular_file(status)) {
        error = "the script " + name + " is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + name;
        return std::nullopt;
    }
    // Read at most one byte past the limit: a file that grows while it is
    // read is bounded too.
    std::string content(kMaxScriptBytes + 1, '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    // A file shorter than the buffer sets the fail and end flags, which is normal here; only a bad
    // stream is an error, and gcount gives the real length.
    if (in.bad()) {
        error = "cannot read the script " + name;
        return std::nullopt;
    }
    if (content.size() > kMaxScriptBytes) {
        error =
            "the script " + name + " is longer than " + std::to_string(kMaxScriptBytes) + " bytes";
        return std::nullopt;
    }
    int number = 1;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        // The length leaves out the line break but includes a "\r", blanks and comments.
        if (end - start > kMaxLineBytes) {
            error = "line " + std::to_string(number) + " of the script " + name +
                    " is longer than " + std::to_string(kMaxLineBytes) + " bytes";
            return std::nullopt;
        }
        start = end + 1;
        ++number;
    }
    // An empty file gives an empty list, not the empty optional that marks a failure.
    return Parse(content);
}

}  // namespace qipan
