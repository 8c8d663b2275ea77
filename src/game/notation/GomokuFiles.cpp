/*
 * Turns a list of moves into two text forms and reads both back. The writers print the record as
 * it stands, in move order. The readers cut the text with SplitLines, turn each entry into a
 * zero-based point and append it to a fresh record only if it lies on the board and is not already
 * taken. They stop at the first problem, so a caller gets either a complete record or one error
 * with a 1-based line number, never a partial game.
 */
#include "game/notation/GomokuFiles.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "game/notation/TextLines.h"

namespace qipan::notation {

namespace {

GameFileError Error(std::size_t line, GameFileFault fault, std::vector<std::string> words = {}) {
    return GameFileError(line, fault, std::move(words));
}

// The whole trimmed text must be one integer: " 12 " gives 12, while "12x", an empty text and a
// value too large for 32 bits give nothing. A minus sign is accepted, so callers check the range
// themselves.
std::optional<std::int32_t> Number(std::string_view text) {
    text = Trim(text);
    std::int32_t value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A linear scan is enough, because the readers refuse repeated points and a record they build
// can't exceed 225 moves.
bool Taken(const GomokuRecord& record, GomokuPoint point) {
    return std::find(record.moves.begin(), record.moves.end(), point) != record.moves.end();
}

// A PSQ move line is numbers and commas only; the manager's closing lines
// (player names, a final number alone) are not.
bool LooksLikeMove(std::string_view line) {
    // The comma is what keeps a closing line such as "-1" from passing as a move, since its
    // characters alone would be allowed.
    return line.find(',') != std::string_view::npos &&
           line.find_first_not_of("0123456789, -") == std::string_view::npos;
}

}  // namespace

std::string WriteGomokuPsq(const GomokuRecord& record) {
    std::string text = "Piskvorky " + std::to_string(kGomokuSize) + "x" +
                       std::to_string(kGomokuSize) + ", 11:11, 0\n";
    for (const GomokuPoint& point : record.moves) {
        // Rows are flipped because the record counts from the bottom and PSQ from the top: A1
        // (column 0, row 0) becomes "1,15,0" and H8 becomes "8,8,0".
        text += std::to_string(point.column + 1) + "," + std::to_string(kGomokuSize - point.row) +
                ",0\n";
    }
    return text + "-1\n";
}

GameFileRead<GomokuRecord> ReadGomokuPsq(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty() || Trim(lines[0]).empty()) {
        return Error(1, GameFileFault::PsqEmpty);
    }
    const std::string_view header = Trim(lines[0]);
    constexpr std::string_view kMark = "Piskvorky ";
    if (!header.starts_with(kMark)) {
        return Error(1, GameFileFault::PsqHeader);
    }
    // Without a comma, find returns npos and the huge length is clamped by substr, so the rest of
    // the header is taken. The subtraction can't go below zero, as the mark itself holds no comma.
    const std::string_view size = header.substr(kMark.size(), header.find(',') - kMark.size());
    const std::size_t cross = size.find('x');
    const std::optional<std::int32_t> width = Number(size.substr(0, cross));
    // A missing 'x' must be caught here: npos + 1 wraps to 0, so a bare "15" would be read again
    // as the height and pass as 15x15.
    const std::optional<std::int32_t> height =
        cross == std::string_view::npos ? std::nullopt : Number(size.substr(cross + 1));
    if (!width || !height) {
        return Error(1, GameFileFault::PsqSize, {std::string(size)});
    }
    if (*width != kGomokuSize || *height != kGomokuSize) {
        return Error(1, GameFileFault::PsqNotFifteen, {std::string(size)});
    }
    GomokuRecord record;
    bool closing = false;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string_view line = Trim(lines[index]);
        const std::size_t number = index + 1;
        if (line.empty()) {
            continue;
        }
        if (!LooksLikeMove(line)) {
            // From the first line that is not a move, only closing lines and blank lines may
            // follow.
            closing = true;
            continue;
        }
        if (closing) {
            return Error(number, GameFileFault::PsqMoveAfterClosing);
        }
        const std::size_t comma = line.find(',');
        const std::size_t second = line.find(',', comma + 1);
        const std::optional<std::int32_t> column = Number(line.substr(0, comma));
        const std::optional<std::int32_t> row =
            Number(line.substr(comma + 1, second == std::string_view::npos ? std::string_view::npos
                                                                           : second - comma - 1));
        // The third field may be absent, but if present it must be a single number; "8,8,0,5"
        // fails because "0,5" is not one.
        const bool timeOk =
            second == std::string_view::npos || Number(line.substr(second + 1)).has_value();
        if (!column || !row || !timeOk) {
            return Error(number, GameFileFault::PsqNotMove, {std::string(line)});
        }
        // Undoes the writer's flip: "1,15" gives column 0, row 0, which is A1.
        const GomokuPoint point{*column - 1, kGomokuSize - *row};
        if (!OnGomokuBoard(point)) {
            // The numbers are reported as the file has them, not as converted.
            return Error(number, GameFileFault::PsqOffBoard,
                         {std::to_string(*column), std::to_string(*row)});
        }
        if (Taken(record, point)) {
            return Error(number, GameFileFault::PointTwice, {GomokuText(point)});
        }
        record.moves.push_back(point);
    }
    return record;
}

std::string WriteGomokuMoveList(const GomokuRecord& record) {
    std::string text;
    for (const GomokuPoint& point : record.moves) {
        text += GomokuText(point) + "\n";
    }
    return text;
}

GameFileRead<GomokuRecord> ReadGomokuMoveList(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    GomokuRecord record;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string_view line = lines[index];
        const std::size_t number = index + 1;
        while (!line.empty()) {
            const std::size_t start = line.find_first_not_of(" \t,");
            if (start == std::string_view::npos) {
                break;
            }
            line.remove_prefix(start);
            const std::size_t end = line.find_first_of(" \t,");
            std::string_view word = line.substr(0, end);
            line.remove_prefix(word.size());
            const std::size_t dot = word.find('.');
            // A leading number and its dots are dropped, so "1.H8" and "1...H8" both leave "H8",
            // and "1." leaves nothing and is skipped. "H8." is kept whole, as "H8" is no number,
            // and ParseGomoku then refuses it.
            if (dot != std::string_view::npos && dot > 0 &&
                Number(word.substr(0, dot)).has_value()) {
                const std::size_t rest = word.find_first_not_of('.', dot);
                word = rest == std::string_view::npos ? std::string_view{} : word.substr(rest);
            }
            if (word.empty()) {
                continue;
            }
            const std::optional<GomokuPoint> point = ParseGomoku(word);
            if (!point) {
                return Error(number, GameFileFault::NotPoint, {std::string(word)});
            }
            if (Taken(record, *point)) {
                return Error(number, GameFileFault::PointTwice, {GomokuText(*point)});
            }
            record.moves.push_back(*point);
        }
    }
    if (record.moves.empty()) {
        return Error(lines.empty() ? 1 : lines.size(), GameFileFault::NoMoves);
    }
    return record;
}

}  // namespace qipan::notation
