/*
 * Writes a move as coordinates or in Chinese notation, and reads coordinates back. The Chinese
 * form is built in two halves: Subject names the piece by its file or by its place among twins,
 * then ChineseText adds the direction and a number. Both halves need the position before the move,
 * since twins are found by looking at the board. Legality is not tested here; the caller supplies
 * a sensible move.
 */
#include "game/notation/XqNotation.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace qipan::notation {

namespace {

// Index 0 is a filler, so that the values 1 to 9 index both tables directly.
constexpr std::array<std::string_view, 10> kChineseNumerals = {"",   "一", "二", "三", "四",
                                                               "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 10> kFullWidthDigits = {"",   "１", "２", "３", "４",
                                                               "５", "６", "７", "８", "９"};

std::string_view Number(XqSide side, std::int32_t value) {
    return side == XqSide::Red ? kChineseNumerals[static_cast<std::size_t>(value)]
                               : kFullWidthDigits[static_cast<std::size_t>(value)];
}

// The file as the mover counts it, 1..9 from its own right.
std::int32_t FileNumber(XqSide side, std::int32_t file) {
    // The two sides count from opposite edges: file 7 is 2 for Red (9 - 7) and 8 for Black (7 +
    // 1).
    return side == XqSide::Red ? XqPosition::kFiles - file : file + 1;
}

std::string_view PieceName(char piece) {
    switch (piece) {
        case 'K':
            return "帅";
        case 'A':
            return "仕";
        case 'B':
            return "相";
        case 'N':
            return "马";
        case 'R':
            return "车";
        case 'C':
            return "炮";
        case 'P':
            return "兵";
        case 'k':
            return "将";
        case 'a':
            return "士";
        case 'b':
            return "象";
        case 'n':
            return "马";
        case 'r':
            return "车";
        case 'c':
            return "炮";
        case 'p':
            return "卒";
        default:
            return "";
    }
}

// The ranks of `piece` on `file`, the mover's front first.
std::vector<std::int32_t> RanksOnFile(const XqPosition& position, char piece, std::int32_t file,
                                      XqSide side) {
    std::vector<std::int32_t> ranks;
    for (std::int32_t step = 0; step < XqPosition::kRanks; ++step) {
        // Front means nearest the enemy, so Red is scanned from rank 9 down and Black from rank 0
        // up. The order of the result is what gives TwinWord its index.
        const std::int32_t rank = side == XqSide::Red ? XqPosition::kRanks - 1 - step : step;
        if (position.At({file, rank}) == piece) {
            ranks.push_back(rank);
        }
    }
    return ranks;
}

// The word that places a piece among `count` twins on its file, `index`
// from the front.
std::string_view TwinWord(std::size_t count, std::size_t index) {
    if (count == 2) {
        return index == 0 ? "前" : "后";
    }
    if (count == 3) {
        constexpr std::array<std::string_view, 3> kThree = {"前", "中", "后"};
        return kThree[index];
    }
    // Four or more twins are numbered from the front, the foremost being 一. Black gets Chinese
    // numerals here as well, unlike in its file numbers.
    return kChineseNumerals[index + 1];
}

// The first two characters: the piece and its file, or its place among
// twins.
std::string Subject(const XqPosition& position, XqSquare from, char piece, XqSide side) {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(piece)));
    std::string subject;
    if (kind == 'R' || kind == 'N' || kind == 'C' || kind == 'P') {
        const std::vector<std::int32_t> twins = RanksOnFile(position, piece, from.file, side);
        if (twins.size() >= 2) {
            std::size_t index = 0;
            // This ends because the piece was read from the same square of the same position, so
            // its rank is in the list.
            while (twins[index] != from.rank) {
                ++index;
            }
            // With pawns doubled on two files, 前兵 would fit two pawns, so the file replaces the
            // name. If Red has pawns doubled on files 2 and 6, the front one on file 2 becomes 前七,
            // as 9 - 2 is 7.
            bool otherDoubledFile = false;
            if (kind == 'P') {
                for (std::int32_t file = 0; file < XqPosition::kFiles; ++file) {
                    otherDoubledFile =
                        otherDoubledFile ||
                        (file != from.file && RanksOnFile(position, piece, file, side).size() >= 2);
                }
            }
            subject = TwinWord(twins.size(), index);
            if (otherDoubledFile) {
                subject += Number(side, FileNumber(side, from.file));
            } else {
                subject += PieceName(piece);
            }
            return subject;
        }
    }
    subject = PieceName(piece);
    subject += Number(side, FileNumber(side, from.file));
    return subject;
}

}  // namespace

// The squares are not checked, so both must be on the board for the text to be readable by
// ParseIccs.
std::string IccsText(XqMove move) {
    std::string text;
    text += static_cast<char>('a' + move.from.file);
    text += static_cast<char>('0' + move.from.rank);
    text += static_cast<char>('a' + move.to.file);
    text += static_cast<char>('0' + move.to.rank);
    return text;
}

std::optional<XqMove> ParseIccs(std::string_view text) {
    if (text.size() != 4) {
        return std::nullopt;
    }
    // Reads one square from two characters, either letter case: "h2" gives file 7, rank 2. The
    // length test above guarantees that both characters exist at offsets 0 and 2.
    const auto square = [&](std::size_t at) -> std::optional<XqSquare> {
        const char file = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        const char rank = text[at + 1];
        if (file < 'a' || file > 'i' || rank < '0' || rank > '9') {
            return std::nullopt;
        }
        return XqSquare{file - 'a', rank - '0'};
    };
    const std::optional<XqSquare> from = square(0);
    const std::optional<XqSquare> to = square(2);
    if (!from || !to) {
        return std::nullopt;
    }
    return XqMove{*from, *to};
}

std::string ChineseText(const XqPosition& before, XqMove move) {
    if (!XqPosition::OnBoard(move.from) || !XqPosition::OnBoard(move.to)) {
        return {};
    }
    const char piece = before.At(move.from);
    if (piece == '.') {
        return {};
    }
    const XqSide side = IsRed(piece) ? XqSide::Red : XqSide::Black;
    std::string text = Subject(before, move.from, piece, side);
    // Positive means towards the enemy for either side, so one test serves both colours.
    const std::int32_t forward =
        side == XqSide::Red ? move.to.rank - move.from.rank : move.from.rank - move.to.rank;
    if (forward == 0) {
        // A sideways move names the file reached: h2e2 by a Red cannon is 炮二平五, from files 9 - 7
        // and 9 - 4.
        text += "平";
        text += Number(side, FileNumber(side, move.to.file));
        return text;
    }
    text += forward > 0 ? "进" : "退";
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(piece)));
    // These pieces change file whenever they move, so the file reached identifies the target; the
    // others move along a file and give the distance. A Red horse b0c2 is 马八进七, a Red rook a0a2 is
    // 车九进二.
    if (kind == 'N' || kind == 'B' || kind == 'A') {
        text += Number(side, FileNumber(side, move.to.file));
    } else {
        text += Number(side, std::abs(forward));
    }
    return text;
}

}  // namespace qipan::notation
