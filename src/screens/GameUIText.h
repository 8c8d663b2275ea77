// GameUIText: the words the game screen writes itself, in the interface
// language: the names of the two sides and the game's title. In Chinese they
// are the game's own texts ("自己" and "电脑", "玩家甲" and "玩家乙", the title
// of CommonFunction::GetModelTile); in English the string table's rows
// 170-175 give their equivalents. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/frame/GameModel.h"

namespace qipan {

struct SideNames {
    std::string left;   // the Black side
    std::string right;  // the White side
};

class GameUIText {
public:
    static constexpr std::uint32_t kSelf = 170;
    static constexpr std::uint32_t kComputer = 171;
    static constexpr std::uint32_t kFirstPlayer = 172;
    static constexpr std::uint32_t kSecondPlayer = 173;
    static constexpr std::uint32_t kLevelTitle = 174;
    static constexpr std::uint32_t kTwoPlayerTitle = 175;
    static constexpr std::uint32_t kRenjuRule = 263;
    static constexpr std::uint32_t kFreeStyleRule = 264;
    static constexpr std::uint32_t kThinking = 320;
    static constexpr std::uint32_t kImportedTitle = 478;
    static constexpr std::uint32_t kBlackSide = 132;
    static constexpr std::uint32_t kWhiteSide = 133;
    static constexpr std::uint32_t kRedSide = 134;

    // Against the computer the player's side is "self" and the other the
    // computer's; in two-player games the sides are the first and second player.
    static SideNames Sides(GameModel model, bool playerBlack);
    // The sides by their colours (Red and Black in Chinese chess, Black and
    // White in Gomoku), for a game whose players are not known.
    static SideNames Colours(bool chess);
    // The title of the game `titleIndex` names in `model`.
    static std::string Title(std::uint32_t titleIndex, GameModel model);
    // The Gomoku rule in force: with or without Black's forbidden moves.
    static std::string Rule(bool forbidden);
    // The word of the computer's thinking sign.
    static std::string Thinking();
    // The title while the move list shows a game read from a file or pasted.
    static std::string ImportedTitle();
};

}  // namespace qipan
