// GlobalConst: asset path prefixes, level-id layout, sound names and the
// process-wide board size.
#pragma once

#include <cstdint>

namespace qipan {

struct GlobalConst {
    // Prefixes the resource loaders put before an asset name.
    static constexpr const char* PATH_UI = "Prefabs/UI/";
    static constexpr const char* PATH_IMAGE = "Image/";
    static constexpr const char* PATH_CONFIG = "Config/";
    static constexpr const char* PATH_EFFECT = "Effect/";
    static constexpr const char* PATH_SOUND = "Sound/";
    static constexpr const char* PATH_FONT = "Font/";
    static constexpr const char* PATH_ANIMATOR = "Animator/";
    static constexpr const char* PATH_TEXTURE = "Texture/";
    static constexpr const char* PATH_ATLAS = "Atlas/";

    // Level id = chapter * SMALLLEVEL_MAXCOUNT + level, both counted from SMALLLEVEL_START.
    static constexpr std::int32_t SMALLLEVEL_MAXCOUNT = 10000;
    static constexpr std::int32_t SMALLLEVEL_START = 1;

    // Sound names (clips under PATH_SOUND).
    static constexpr const char* GAMEBGM = "GameBgm";
    static constexpr const char* GAMEENTER = "GameEnter";
    static constexpr const char* GAMEWIN = "GameWin";
    static constexpr const char* GAMEFAIL = "GameFail";
    static constexpr const char* GAMEDRAW = "GameFail";
    static constexpr const char* GAMETURN = "GameTurn";
    static constexpr const char* GAMETURNWHITE = "GameTurnWhite";
    static constexpr const char* GAMETURNBLACK = "GameTurnBlack";
    // Chinese chess: a move gave check.
    static constexpr const char* CNCHECK = "CnCheck";
    static constexpr const char* COUNTDOWNINTERVAL = "CountDownInterval";
    static constexpr const char* COUNTDOWNLASTTHREE = "CountDownLastThree";
    static constexpr const char* COUNTDOWNZONE = "CountDownZone";
    static constexpr const char* CLICKNORMALBTN = "ClickNormalBtn";

    // Board size in columns and rows: 15 x 15 at start; choosing a game sets
    // it (Gomoku 15 x 15, Chinese chess 9 x 10). Main thread only.
    inline static std::int32_t GLOBAL_MAP_WIDTH = 15;
    inline static std::int32_t GLOBAL_MAP_HIGHT = 15;
};

}  // namespace qipan
