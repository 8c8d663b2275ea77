// GameFileError: why a game file was refused: the line (from 1), the fault
// found there and the words it quotes (a move, a tag name, a point). The
// fault has an English wording for the log (`what`); the screens word their
// hint in the player's language from the fault and the same words. A read
// gives the game or this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qipan::notation {

// Every way a game file or a FEN can be wrong. The comment gives what the
// quoted words ("{0}", "{1}") are.
enum class GameFileFault : std::uint8_t {
    NoGame,               // the text holds neither tags nor moves
    TagNotClosed,         // a tag line without its ']'
    TagNoName,            //
    TagNoValue,           // {0} the tag
    TagValueNotClosed,    // {0} the tag
    TagTwice,             // {0} the tag
    BadResult,            // {0} the result given
    BadVariant,           // {0} the variant given
    TagAfterMoves,        //
    Variations,           //
    CommentNotClosed,     //
    AfterResult,          // {0} the word after the result
    NotIccs,              // {0} the move number, {1} the word
    IllegalMove,          // {0} the move number, {1} the move
    ResultDiffers,        // {0} the result after the moves, {1} the Result tag
    FenEmpty,             //
    FenRankWidth,         // {0} the rank, from the top
    FenTooManyRanks,      //
    FenBadLetter,         // {0} the letter
    FenRanks,             //
    FenKings,             //
    FenSide,              // {0} the side field
    FenHalfMoves,         //
    FenMoveNumber,        //
    FenFields,            //
    PsqEmpty,             //
    PsqHeader,            //
    PsqSize,              // {0} the size given
    PsqNotFifteen,        // {0} the size given
    PsqMoveAfterClosing,  //
    PsqNotMove,           // {0} the line
    PsqOffBoard,          // {0} the column, {1} the row
    PointTwice,           // {0} the point
    NotPoint,             // {0} the word
    NoMoves,              //
    NoGameChosen,         //
    FenPiecePlace,        // {0} the piece letter, {1} its square (ICCS)
};

inline constexpr std::size_t kGameFileFaults =
    static_cast<std::size_t>(GameFileFault::FenPiecePlace) + 1;

// The English wording of a fault, with "{0}", "{1}" for its words.
std::string_view FaultPattern(GameFileFault fault);
// `pattern` with "{n}" replaced by `args[n]` (a missing word stays "{n}").
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args);

struct GameFileError {
    std::int32_t line = 0;
    GameFileFault fault = GameFileFault::NoGame;
    std::vector<std::string> args;
    // The fault in English with its words filled in.
    std::string what;

    GameFileError() = default;
    GameFileError(std::size_t atLine, GameFileFault why, std::vector<std::string> words = {})
        : line(static_cast<std::int32_t>(atLine)),
          fault(why),
          args(std::move(words)),
          what(FillPattern(FaultPattern(why), args)) {}

    std::string Text() const { return "line " + std::to_string(line) + ": " + what; }
    bool operator==(const GameFileError&) const = default;
};

template <typename Record>
using GameFileRead = std::variant<Record, GameFileError>;

}  // namespace qipan::notation
