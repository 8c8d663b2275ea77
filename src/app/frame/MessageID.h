// MessageID: the message ids. Screen-to-screen ids are small numbers,
// game-flow ids lie at 0x100000 + n, the game change at 0x200000 + 1.
#pragma once

#include <cstdint>

namespace qipan {

struct MessageID {
    // [0] text: the developer test screen's new title.
    static constexpr std::uint32_t UI_TEST_CHANGE_NAME = 0x1;
    // [0] MessageInfo: set up the message box.
    static constexpr std::uint32_t UI_GAME_SHOW_MESSAGEBOX = 0x2;
    // [0] text: a floating hint.
    static constexpr std::uint32_t UI_GAME_SHOW_HINT = 0x3;
    // empty: take every floating hint off the screen.
    static constexpr std::uint32_t UI_GAME_CLEAR_HINTS = 0x6;
    // [0] bool: game buttons usable.
    static constexpr std::uint32_t UI_GAME_BTN_HINT = 0x4;
    // empty: a game started.
    static constexpr std::uint32_t GAME_START = 0x100001;
    // [0] GameModel, [1] GameResult, [2] ChessType (absent in a board-full draw).
    static constexpr std::uint32_t GAME_GAMEOVER = 0x100002;
    // [0] GameModel, [1] GameResult, [2] ChessType of the result shown.
    static constexpr std::uint32_t GAME_BACKGAMEUI = 0x100003;
    // [0] int: stones now on the board.
    static constexpr std::uint32_t GAME_UPDATE_CHESS = 0x100004;
    // [0] LevelTile of the newest placed piece; empty when none.
    static constexpr std::uint32_t GAME_ENDCHESSPOS = 0x100005;
    // Chinese chess, the board changed (a move, a take-back, a set-up):
    // [0] bool: a move gave check and the game goes on (call "check").
    static constexpr std::uint32_t GAME_CNCHESS_BOARD = 0x100010;
    // empty: the board was pressed while the computer is to move (the game
    // screen answers with its thinking sign).
    static constexpr std::uint32_t GAME_PRESSED_WHILE_THINKING = 0x100020;
    // empty: a press on the board, whoever is to move (the game screen takes
    // its start banner away, which would hide the stone or piece pressed).
    static constexpr std::uint32_t GAME_BOARD_PRESSED = 0x100021;
    // empty: the game's move record changed (a move made or taken back).
    static constexpr std::uint32_t GAME_MOVES_CHANGED = 0x100011;
    // empty: the host reports the rating was done.
    static constexpr std::uint32_t UI_MARKCALLBACK = 0x100028;
    // empty: the rating reward was granted.
    static constexpr std::uint32_t UI_MARKCALLBACKLATER = 0x100029;
    // [0] GameType: the game was chosen.
    static constexpr std::uint32_t GAME_CHANGEGAME = 0x200001;
};

}  // namespace qipan
