/*
 * Turns the reason a game ended into a finished sentence. The reason selects a string table row,
 * the losing side selects the name for the row's placeholder, and fmt joins the two. The result
 * screen hides its reason line when the text comes back empty.
 */
#include "screens/GameEndText.h"

#include <fmt/format.h>

#include "screens/ScreenNav.h"

namespace qipan::GameEndText {

std::string Of(const GameEnd& end) {
    std::uint32_t row = 0;
    switch (end.reason) {
        case GameEndReason::None:
            return {};
        case GameEndReason::Checkmate:
            row = kCheckmate;
            break;
        case GameEndReason::Stalemate:
            row = kStalemate;
            break;
        case GameEndReason::Repetition:
            row = kRepetition;
            break;
        case GameEndReason::PerpetualCheck:
            row = kPerpetualCheck;
            break;
        case GameEndReason::PerpetualChase:
            row = kPerpetualChase;
            break;
        case GameEndReason::MoveLimit:
            row = kMoveLimit;
            break;
        case GameEndReason::BareMaterial:
            row = kBareMaterial;
            break;
        case GameEndReason::FiveInARow:
            row = kFiveInARow;
            break;
        case GameEndReason::OnlyForbiddenLeft:
            row = kOnlyForbiddenLeft;
            break;
        case GameEndReason::BoardFull:
            row = kBoardFull;
            break;
    }
    std::string sentence = ScreenNav::Text(row);
    // A row without text gives the same empty result as a game without a reason.
    if (sentence.empty()) {
        return {};
    }
    // Stays empty when the loser is neither side. With White as the loser, five in a row gives
    // kGomokuBlack, the winner, while a Chinese chess ending gives kBlack, the loser's own pieces.
    std::string side;
    if (end.reason == GameEndReason::FiveInARow) {
        // Gomoku names the side that made five: the loser's opponent.
        side = end.loser == ChessType::White   ? ScreenNav::Text(kGomokuBlack)
               : end.loser == ChessType::Black ? ScreenNav::Text(kGomokuWhite)
                                               : std::string();
    } else {
        // In Chinese chess Black (the side that moves first) plays Red.
        side = end.loser == ChessType::Black   ? ScreenNav::Text(kRed)
               : end.loser == ChessType::White ? ScreenNav::Text(kBlack)
                                               : std::string();
    }
    // The sentence is only known at run time, so a bad placeholder shows up as an exception here.
    // A sentence without {0} ignores the side.
    try {
        return fmt::format(fmt::runtime(sentence), side);
    } catch (const fmt::format_error&) {
        return sentence;
    }
}

}  // namespace qipan::GameEndText
