// BoardStyle: how the board of one game is drawn, asked by GameDrawManager
// instead of telling the games apart: the board picture and size, the piece
// templates, the geometry of every point, the cell behaviour, the placement
// of the two frame objects, the piece shadows and the last-move marker.
// GomokuBoardStyle and CnChessBoardStyle implement it; GameRulesFactory
// names the style of each game.
// Ownership: one constant object per style for the whole process (no state).
#pragma once

#include <cstdint>
#include <map>

#include "app/frame/GameData.h"
#include "app/frame/MessageContent.h"
#include "board/MapData.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace qipan {

class GameDrawManager;
class LevelTile;

// What the geometry of a board is computed from.
struct BoardArea {
    // The canvas above the board root, in canvas units.
    platform::Vector2 canvas;
    // The board centre (GameDrawManager::CountGridCenter) and the screen, in pixels.
    platform::Vector2 centre;
    platform::Vector2 screen;
    // The board's scale setting and frame offset.
    float defalutScale = 0.98F;
    platform::Vector3 chessBgOffSet;
};

class BoardStyle {
public:
    virtual ~BoardStyle() = default;

    // The board picture (a sprite of the atlas, else a picture).
    virtual const char* Picture() const = 0;
    virtual std::int32_t Columns() const = 0;
    virtual std::int32_t Rows() const = 0;
    // The piece templates of this game among the scene settings.
    virtual const GameData::TemplateList& Pieces(const GameData& data) const = 0;
    // The record of every point into `points`, keyed by cell index; the
    // board scale it was built with. `data` may be changed where the game
    // sets a geometry setting.
    virtual float BuildPoints(const BoardArea& area, GameData& data,
                              std::map<std::int32_t, MapData>& points) const = 0;
    // The cell behaviour of this game on a cell object (the other game's
    // behaviour is taken off).
    virtual LevelTile* MakeCell(platform::Object& object) const = 0;
    // Places the board frame objects around the cells.
    virtual void PlaceFrame(GameDrawManager& board) const = 0;
    // Whether resting pieces show their shadow on the cell background.
    virtual bool ShadowsUnderPieces() const = 0;
    // Whether the board may show its column letters and row numbers on its
    // edge (the setting BoardMarks reads).
    virtual bool EdgeCoordinates() const { return false; }
    // GAME_ENDCHESSPOS: the last-move marker of this game (element 0 of
    // `content` may be the newest piece's cell).
    virtual void ShowLastMove(GameDrawManager& board, const MessageContent& content) const = 0;
};

}  // namespace qipan
