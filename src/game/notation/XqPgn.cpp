/*
 * Writes a game as tags followed by movetext, and reads such text back while replaying it. The
 * reader takes the tags first, because a FEN tag sets the position from which the moves are
 * judged. MoveTokens then reduces the rest to words with line numbers, and each word is a result
 * or a move that must be legal in the position reached so far. The first problem ends the reading
 * with an error, so a returned record holds only moves that were played through.
 */
#include "game/notation/XqPgn.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "game/notation/TextLines.h"
#include "game/notation/XqMoves.h"
#include "game/notation/XqNotation.h"

namespace qipan::notation {

namespace {

constexpr std::array<std::string_view, 4> kResults = {"1-0", "0-1", "1/2-1/2", "*"};
constexpr std::size_t kLineWidth = 80;

bool IsResult(std::string_view text) {
    return std::find(kResults.begin(), kResults.end(), text) != kResults.end();
}

// The tags the reader and writer keep apart from the others.
bool IsOwnTag(std::string_view name) {
    return name == "Result" || name == "Variant" || name == "SetUp" || name == "FEN";
}

// Quotes and backslashes get a backslash, which ReadTag removes again. Line breaks become spaces,
// because a tag is read from a single line and a break inside the value would split it.
std::string Quoted(std::string_view value) {
    std::string quoted = "\"";
    for (const char letter : value) {
        if (letter == '"' || letter == '\\') {
            quoted += '\\';
        }
        quoted += (letter == '\n' || letter == '\r') ? ' ' : letter;
    }
    return quoted + "\"";
}

std::string Tag(std::string_view name, std::string_view value) {
    return "[" + std::string(name) + " " + Quoted(value) + "]\n";
}

GameFileError Error(std::size_t line, GameFileFault fault, std::vector<std::string> words = {}) {
    return GameFileError(line, fault, std::move(words));
}

// One tag line "[Name "value"]": the name and value, or why it is not one.
std::optional<GameFileError> ReadTag(std::string_view line, std::size_t number, std::string& name,
                                     std::string& value) {
    // The caller has seen the opening bracket, so a line that also ends in ']' has at least two
    // characters and the size - 2 below can't wrap.
    if (!line.ends_with(']')) {
        return Error(number, GameFileFault::TagNotClosed);
    }
    std::string_view body = Trim(line.substr(1, line.size() - 2));
    std::size_t nameEnd = 0;
    while (nameEnd < body.size() &&
           (std::isalnum(static_cast<unsigned char>(body[nameEnd])) != 0 || body[nameEnd] == '_')) {
        ++nameEnd;
    }
    if (nameEnd == 0) {
        return Error(number, GameFileFault::TagNoName);
    }
    name = std::string(body.substr(0, nameEnd));
    body = Trim(body.substr(nameEnd));
    if (body.size() < 2 || body.front() != '"') {
        return Error(number, GameFileFault::TagNoValue, {name});
    }
    value.clear();
    std::size_t at = 1;
    for (; at < body.size() && body[at] != '"'; ++at) {
        // A backslash makes the next character literal, so an escaped quote doesn't end the value.
        // One at the very end of the body has nothing to escape and is kept.
        if (body[at] == '\\' && at + 1 < body.size()) {
            ++at;
        }
        value += body[at];
    }
    // The closing quote must be the last character. This catches both a value without one, where
    // the loop ran to the end, and extra text after it, as in "a" b.
    if (at != body.size() - 1) {
        return Error(number, GameFileFault::TagValueNotClosed, {name});
    }
    return std::nullopt;
}

// The text is a view into the caller's buffer, so a token must not outlive the text being read.
struct MoveToken {
    std::string_view text;
    std::size_t line = 0;
};

// The movetext's words with their lines, comments and NAGs left out.
std::variant<std::vector<MoveToken>, GameFileError> MoveTokens(
    const std::vector<std::string_view>& lines, std::size_t first) {
    std::vector<MoveToken> tokens;
    // Holds the line where an open brace comment began, and nothing outside a comment. It lives
    // outside the line loop because a comment may span lines, and it lets an unclosed comment be
    // reported where it started.
    std::optional<std::size_t> commentFrom;
    for (std::size_t index = first; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const std::size_t number = index + 1;
        std::size_t at = 0;
        while (at < line.size()) {
            if (commentFrom) {
                const std::size_t close = line.find('}', at);
                if (close == std::string_view::npos) {
                    at = line.size();
                    continue;
                }
                commentFrom.reset();
                at = close + 1;
                continue;
            }
            const char letter = line[at];
            if (letter == ' ' || letter == '\t') {
                ++at;
                continue;
            }
            if (letter == '{') {
                commentFrom = number;
                ++at;
                continue;
            }
            // The rest of the line is a comment. Inside braces this point is not reached, so a
            // semicolon there has no effect.
            if (letter == ';') {
                break;
            }
            // Only a bracket at the start of a word counts here; one inside a brace comment has
            // already been skipped.
            if (letter == '[') {
                return Error(number, GameFileFault::TagAfterMoves);
            }
            if (letter == '(' || letter == ')') {
                return Error(number, GameFileFault::Variations);
            }
            std::size_t end = at;
            // The stopping characters were all handled above, so a word has at least one character
            // and the scan moves on. Stopping at '{' and ';' lets a comment follow a move without
            // a space.
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '{' &&
                   line[end] != ';' && line[end] != '(') {
                ++end;
            }
            std::string_view word = line.substr(at, end - at);
            at = end;
            // A move number, alone or run into its move ("12." "12..." "12.h2e2").
            std::size_t digits = 0;
            while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) {
                ++digits;
            }
            // The dot is required, so "1-0" and "1/2-1/2" keep their leading digit and remain
            // results. "12.h2e2" becomes "h2e2", and "12." becomes empty and is skipped.
            if (digits > 0 && digits < word.size() && word[digits] == '.') {
                const std::size_t rest = word.find_first_not_of('.', digits);
                word = rest == std::string_view::npos ? std::string_view{} : word.substr(rest);
            }
            if (word.empty() || word.starts_with('$')) {
                continue;
            }
            tokens.push_back({word, number});
        }
    }
    if (commentFrom) {
        return Error(*commentFrom, GameFileFault::CommentNotClosed);
    }
    return tokens;
}

std::optional<XqMove> ReadMoveWord(std::string_view word) {
    // Also takes the form with a hyphen, "h2-e2", by joining the halves into "h2e2". A hyphen
    // anywhere else is refused by ParseIccs.
    if (word.size() == 5 && word[2] == '-') {
        const std::string joined = std::string(word.substr(0, 2)) + std::string(word.substr(3));
        return ParseIccs(joined);
    }
    return ParseIccs(word);
}

}  // namespace

std::string WriteXqPgn(const XqGameRecord& record) {
    std::string text;
    for (const auto& [name, value] : record.tags) {
        // These tags are written from the record's own fields below. A Result left in the list
        // would otherwise appear twice, which the reader refuses.
        if (!IsOwnTag(name)) {
            text += Tag(name, value);
        }
    }
    text += Tag("Result", record.result);
    text += Tag("Variant", "xiangqi");
    // The start position is written only when it differs from the usual one. The reader goes by
    // FEN alone and accepts SetUp without storing it.
    if (record.start != XqPosition::Start()) {
        text += Tag("SetUp", "1");
        text += Tag("FEN", record.start.Fen());
    }
    text += '\n';
    std::string line;
    const auto put = [&](const std::string& word) {
        // The added 1 is the joining space. A line of 75 characters takes a word of 4 and reaches
        // exactly 80; a line of 76 is flushed first.
        if (!line.empty() && line.size() + 1 + word.size() > kLineWidth) {
            text += line + '\n';
            line.clear();
        }
        line += line.empty() ? word : " " + word;
    };
    std::int32_t moveNumber = record.start.MoveNumber();
    XqSide side = record.start.SideToMove();
    for (std::size_t index = 0; index < record.moves.size(); ++index) {
        if (side == XqSide::Red) {
            // Number and move go in as one word, so a line break can't part them.
            put(std::to_string(moveNumber) + ". " + IccsText(record.moves[index]));
        } else if (index == 0) {
            // When Black starts, the first move needs its number with dots to show that Red's half
            // is absent, as in "5... h9g7".
            put(std::to_string(moveNumber) + "... " + IccsText(record.moves[index]));
        } else {
            put(IccsText(record.moves[index]));
        }
        if (side == XqSide::Black) {
            // The number belongs to a pair of moves and grows after Black's, whichever side began.
            ++moveNumber;
        }
        side = Opponent(side);
    }
    put(record.result);
    // The last line is still held in the buffer and must be appended here.
    return text + line + '\n';
}

GameFileRead<XqGameRecord> ReadXqPgn(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    XqGameRecord record;
    std::optional<std::string> resultTag;
    std::size_t index = 0;
    std::size_t tagCount = 0;
    // The index outlives the loop: it stops at the first line that is neither blank nor a tag, and
    // that is where the movetext begins.
    for (; index < lines.size(); ++index) {
        const std::string_view line = Trim(lines[index]);
        if (line.empty()) {
            continue;
        }
        if (!line.starts_with('[')) {
            break;
        }
        std::string name;
        std::string value;
        if (const std::optional<GameFileError> problem = ReadTag(line, index + 1, name, value)) {
            return *problem;
        }
        ++tagCount;
        // Result is not stored in record.tags, so its repetition is recognised through resultTag.
        const bool repeated = (name == "Result" && resultTag) ||
                              std::any_of(record.tags.begin(), record.tags.end(),
                                          [&](const auto& tag) { return tag.first == name; });
        if (repeated) {
            return Error(index + 1, GameFileFault::TagTwice, {name});
        }
        if (name == "Result") {
            if (!IsResult(value)) {
                return Error(index + 1, GameFileFault::BadResult, {value});
            }
            resultTag = value;
        } else if (name == "Variant") {
            std::string lower = value;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
            if (lower != "xiangqi" && lower != "chinese chess") {
                return Error(index + 1, GameFileFault::BadVariant, {value});
            }
        } else if (name == "FEN") {
            GameFileError problem;
            std::optional<XqPosition> start = XqPosition::FromFen(value, &problem);
            if (start) {
                // A position that parses must still pass this second test. Resetting start sends
                // both kinds of failure through the same exit below.
                if (std::optional<GameFileError> unreachable = UnreachablePiece(*start)) {
                    problem = *unreachable;
                    start.reset();
                }
            }
            if (!start) {
                // The FEN code sees only the tag's value, so the line in the file is filled in
                // here.
                problem.line = static_cast<std::int32_t>(index + 1);
                return problem;
            }
            record.start = *start;
        } else if (name != "SetUp") {
            record.tags.emplace_back(name, value);
        }
    }
    auto tokens = MoveTokens(lines, index);
    if (auto* problem = std::get_if<GameFileError>(&tokens)) {
        return *problem;
    }
    const std::vector<MoveToken>& words = std::get<std::vector<MoveToken>>(tokens);
    // Tags without moves are a valid game, and so is a lone result; only a text with neither is
    // refused.
    if (tagCount == 0 && words.empty()) {
        return Error(1, GameFileFault::NoGame);
    }
    XqPosition position = record.start;
    std::optional<std::string> resultToken;
    for (const MoveToken& word : words) {
        // The result closes the game, so even a second result after it is an error.
        if (resultToken) {
            return Error(word.line, GameFileFault::AfterResult, {std::string(word.text)});
        }
        if (IsResult(word.text)) {
            resultToken = std::string(word.text);
            continue;
        }
        const std::optional<XqMove> move = ReadMoveWord(word.text);
        // Counts single moves from 1, not pairs: a fault in Red's second move is reported as 3
        // when Red began.
        const std::string ply = std::to_string(record.moves.size() + 1);
        if (!move) {
            return Error(word.line, GameFileFault::NotIccs, {ply, std::string(word.text)});
        }
        // The check must precede Play, and Play must follow at once, because the next word is
        // judged from the position this move leaves.
        if (!IsLegal(position, *move)) {
            return Error(word.line, GameFileFault::IllegalMove, {ply, std::string(word.text)});
        }
        position.Play(*move);
        record.moves.push_back(*move);
    }
    if (resultTag && resultToken && *resultTag != *resultToken) {
        // The last word is the result itself, as anything after it was refused above, so its line
        // is the right one to report.
        return Error(words.back().line, GameFileFault::ResultDiffers, {*resultToken, *resultTag});
    }
    // The result in the movetext comes first, then the tag, and "*" when there is neither.
    record.result = resultToken ? *resultToken : resultTag.value_or("*");
    return record;
}

}  // namespace qipan::notation
