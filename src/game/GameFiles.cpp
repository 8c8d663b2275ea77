/*
 * Converts game records to text and back, with the notation readers and writers doing the work on
 * each format. Writing chooses by the requested kind, while reading looks at the content first and
 * uses the extension only to settle Gomoku. What a reader returns passes through FromXq or
 * FromGomoku, which hand an error on unchanged or build a new GameRecord. The final position,
 * reached by applying all of a record's moves, supplies both the FEN and the result written to a
 * PGN.
 */
#include "game/GameFiles.h"

#include <algorithm>
#include <cctype>

#include "game/notation/GomokuFiles.h"
#include "game/notation/TextLines.h"
#include "game/notation/XqMoves.h"
#include "game/notation/XqPgn.h"

namespace qipan {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The first line that holds more than blanks.
std::string_view FirstLine(std::string_view text, std::int32_t& number) {
    const std::vector<std::string_view> lines = notation::SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = notation::Trim(lines[i]);
        if (!line.empty()) {
            number = static_cast<std::int32_t>(i) + 1;
            return line;
        }
    }
    number = 1;
    return {};
}

notation::GameFileRead<GameRecord> FromXq(notation::GameFileRead<notation::XqGameRecord> read) {
    if (const auto* error = std::get_if<notation::GameFileError>(&read)) {
        return *error;
    }
    // Only the start and the moves are taken over. Tags and the stated result are dropped, and
    // WriteGameFile works the result out afresh.
    const auto& game = std::get<notation::XqGameRecord>(read);
    GameRecord record;
    record.type = GameType::CnChess;
    record.xqStart = game.start;
    record.xqMoves = game.moves;
    return record;
}

notation::GameFileRead<GameRecord> FromGomoku(notation::GameFileRead<notation::GomokuRecord> read) {
    if (const auto* error = std::get_if<notation::GameFileError>(&read)) {
        return *error;
    }
    GameRecord record;
    record.type = GameType::Gomoku;
    // The colours come from the order alone: Black has the first, third and fifth point, White the
    // second and fourth. All of them go into `stones`, none into `setup`.
    ChessType colour = ChessType::Black;
    for (const notation::GomokuPoint& point : std::get<notation::GomokuRecord>(read).moves) {
        record.stones.push_back({point, colour});
        colour = colour == ChessType::Black ? ChessType::White : ChessType::Black;
    }
    return record;
}

}  // namespace

// The Fen kind is not offered for saving, though WriteGameFile can produce it. GameType::Null
// gives an empty list, so a caller must check before taking the first entry.
std::vector<GameFileKind> FileKindsOf(GameType type) {
    switch (type) {
        case GameType::CnChess:
            return {GameFileKind::Pgn};
        case GameType::Gomoku:
            return {GameFileKind::Psq, GameFileKind::MoveList};
        case GameType::Null:
            break;
    }
    return {};
}

const char* ExtensionOf(GameFileKind kind) {
    switch (kind) {
        case GameFileKind::Pgn:
            return "pgn";
        case GameFileKind::Fen:
            return "fen";
        case GameFileKind::Psq:
            return "psq";
        case GameFileKind::MoveList:
            return "txt";
    }
    return "txt";
}

std::string XqResultOf(const GameRecord& record) {
    const notation::XqPosition last = XqPositionAt(record, record.xqMoves.size());
    // One legal move left is enough for "*". Without any, the side to move has lost whether or not
    // it is in check, as xiangqi counts stalemate as a loss: Red to move gives "0-1".
    if (!notation::LegalMoves(last).empty()) {
        return "*";
    }
    return last.SideToMove() == notation::XqSide::Red ? "0-1" : "1-0";
}

std::string WriteGameFile(const GameRecord& record, GameFileKind kind) {
    switch (kind) {
        case GameFileKind::Pgn: {
            notation::XqGameRecord game;
            game.tags = {{"Event", "Qipan game"}, {"Site", "Qipan"}};
            game.start = record.xqStart;
            game.moves = record.xqMoves;
            game.result = XqResultOf(record);
            return notation::WriteXqPgn(game);
        }
        case GameFileKind::Fen:
            // The FEN describes the position after the last move, not the start, so the moves
            // themselves are not kept in it.
            return XqPositionAt(record, record.xqMoves.size()).Fen() + "\n";
        case GameFileKind::Psq:
        case GameFileKind::MoveList: {
            notation::GomokuRecord game;
            // Set-up stones go out ahead of the played ones, and only their points are written.
            // The order of the list is therefore all that tells a reader the colours.
            for (const GomokuStone& stone : record.setup) {
                game.moves.push_back(stone.point);
            }
            for (const GomokuStone& stone : record.stones) {
                game.moves.push_back(stone.point);
            }
            return kind == GameFileKind::Psq ? notation::WriteGomokuPsq(game)
                                             : notation::WriteGomokuMoveList(game);
        }
    }
    return {};
}

notation::GameFileRead<GameRecord> ReadGameFile(std::string_view text, GameType type,
                                                std::string_view extension) {
    std::int32_t lineNumber = 1;
    const std::string_view first = FirstLine(text, lineNumber);
    const std::string ext = Lower(extension);
    if (type == GameType::CnChess) {
        // One line with the board's ranks and no tag is a FEN.
        std::size_t filled = 0;
        // Counting the filled lines keeps a PGN out of the FEN branch: its movetext may contain a
        // slash, but a tag line or a second filled line rules it out. The test for exactly one
        // filled line also guarantees that `first` is not empty when front() is called.
        for (const std::string_view line : notation::SplitLines(text)) {
            filled += notation::Trim(line).empty() ? 0 : 1;
        }
        if (filled == 1 && first.find('/') != std::string_view::npos && first.front() != '[') {
            notation::GameFileError error;
            const std::optional<notation::XqPosition> position =
                notation::XqPosition::FromFen(first, &error);
            if (!position) {
                // The parser saw just this one line, so its error gets the line's place in the
                // whole text.
                error.line = lineNumber;
                return error;
            }
            // A FEN that parses can still be refused here, before a record is built from it.
            if (std::optional<notation::GameFileError> unreachable =
                    notation::UnreachablePiece(*position)) {
                unreachable->line = lineNumber;
                return *unreachable;
            }
            GameRecord record;
            record.type = GameType::CnChess;
            // The record holds a start and no moves, so play begins from this position.
            record.xqStart = *position;
            return record;
        }
        return FromXq(notation::ReadXqPgn(text));
    }
    if (type == GameType::Gomoku) {
        // rfind with position 0 tests only the beginning of the line. The header decides whatever
        // the extension says; a "psq" extension counts only when there is some text, and
        // everything else is read as a move list.
        const bool psq =
            Lower(first).rfind("piskvorky", 0) == 0 || (ext == "psq" && !first.empty());
        return FromGomoku(psq ? notation::ReadGomokuPsq(text) : notation::ReadGomokuMoveList(text));
    }
    return notation::GameFileError(1, notation::GameFileFault::NoGameChosen);
}

}  // namespace qipan
