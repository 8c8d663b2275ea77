// BoardScene: puts the board into a screen. It loads the board templates
// through the resource manager (the cell, the two piece arrays and the
// board itself), makes the board under a parent inside a canvas and hands
// its parts to the scene settings (GameData), the board (GameDrawManager)
// and the input (ChessOperateManager).
//
// The board template "Prefabs/Board/Board" holds, in drawing order:
// ChessesBG and ChessesBGChild (the frames), MapBgParent (cells),
// BlockTileParent (pieces), gomokeLastPoint and cnChessLastPoint (the
// last-move markers) and Operate (the input's markers: ChooseState with
// ObjSure and ObjError, FingerItem with ObjCross, TipPos, KeyCursor, which the
// keyboard cursor added to Operate moves). The input's own
// object moves under Operate, so that the floating stone and the numbered
// markers it makes draw above the pieces.
//
// A piece array template is a root whose children are the entries in
// order; a child named "None" stands for an unused entry.
// Main thread only.
#pragma once

#include <string_view>

#include "app/frame/GameData.h"
#include "platform/core/Object.h"

namespace qipan {

class BoardScene {
public:
    static constexpr const char* kBoard = "Prefabs/Board/Board";
    static constexpr const char* kCell = "Prefabs/Board/MapBgItem";
    static constexpr const char* kGomokuPieces = "Prefabs/Board/GomokuPieces";
    static constexpr const char* kCnChessPieces = "Prefabs/Board/CnChessPieces";
    static constexpr const char* kUnusedEntry = "None";

    // The board made under `parent` and bound; none (with an error line)
    // when a template is missing.
    static platform::Object* Build(platform::Object& parent);
    // Binds an existing board tree (as the template lays it out).
    static bool Bind(platform::Object& board);
    // Loads the cell and piece templates into the scene settings.
    static bool LoadTemplates(GameData& data);
    // The entries of a piece array template, none for unused ones.
    static GameData::TemplateList PieceArray(const std::shared_ptr<const platform::Object>& root);
};

}  // namespace qipan
