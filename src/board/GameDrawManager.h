// GameDrawManager: owns the board. It keeps the geometry of every point of
// the current board (15 x 15 Gomoku, 9 x 10 Chinese chess), the cell views
// in index order, the two board frame objects and the last-move markers;
// rebuilds the board when a game is chosen (GAME_CHANGEGAME), clears the
// pieces at every game start, looks cells up by index or point, moves the
// last-move marker (GAME_ENDCHESSPOS) and animates a Chinese chess move.
// What differs between the two boards (picture, size, point geometry, cell
// behaviour, frame placement, piece shadows, last-move marker) it asks the
// BoardStyle of the game (GameRulesFactory::BoardOf).
//
// Engine encodings, for reference: a Chinese chess square is
// (x + 3) + (y + 3) * 16; a Gomoku engine point is (x + 4) * 32 + (y + 4).
//
// Ownership: a component singleton; cells and pieces are pooled objects in
// the board and piece layers of GameData, held here by WeakRef. It is an
// observer of the message center from Initialize until it is destroyed.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/frame/GameType.h"
#include "app/frame/IObserver.h"
#include "app/frame/MessageContent.h"
#include "app/frame/MonoSingleton.h"
#include "board/LevelTile.h"
#include "board/MapData.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class BoardStyle;

class GameDrawManager : public MonoSingleton<GameDrawManager>, public IObserver {
public:
    static constexpr float kMoveSeconds = 0.5F;

    GameDrawManager() = default;
    GameDrawManager(const GameDrawManager& other);
    ~GameDrawManager() override;

    // Registers with the message center.
    void Initialize();

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;
    void OnRegister() override {}
    void OnRemove() override {}

    // Element 0: the GameType chosen.
    void UpdateGameType(const MessageContent& content);
    // The geometry of a board of x columns and y rows (unchanged when the
    // size is the current one; none when it is not the chosen board's size).
    const std::map<std::int32_t, MapData>& UpdateMapData(std::int32_t x, std::int32_t y);
    platform::Vector2 CountGridCenter();
    // Makes or reuses the cell views for the geometry and takes every piece
    // off; places the frame of `gameType`.
    void DrawBG(GameType gameType);

    LevelTile* GetLevelTileByIndex(std::int32_t idx) const;
    LevelTile* GetLevelTileByIndex(platform::Vector2Int point) const;
    std::vector<LevelTile*> GetNullTile() const;
    bool MapIsNull() const;

    void SetGameBGState(bool state);
    // Element 0 may be the LevelTile of the newest piece.
    void UpdateEndChessPoint(const MessageContent& content);
    // Hides every legal-destination dot and capture mark; with
    // `clearShwdow` lowers every lifted piece onto its shadow.
    void ClearLegalPoint(bool clearShwdow);
    // Chinese chess: the check mark on the piece of cell `index` (flashing
    // first when `flash`), taken off every other piece; -1 marks none.
    void MarkCheck(std::int32_t index, bool flash);
    void ClearLastPoint();
    void ClearShadow();
    // Entries: source square, destination square, a third value (unused).
    void CnAIMoveChess(const std::vector<std::int32_t>& lastPoint);

    // The board scale of the last geometry build (in Chinese chess the
    // scale s of its point pitch and frame).
    float ChessBoardScale() const { return boardScale_; }

    std::map<std::int32_t, MapData> MapDataList;
    std::int32_t levelHorizontalNum = 0;
    std::int32_t levelVerticalNum = 0;
    float defalutScale = 0.98F;
    platform::Vector2 CentorPositionInScene;
    platform::WeakRef<platform::Object> ChessesBG;
    platform::WeakRef<platform::Object> ChessesBGChild;
    std::vector<platform::WeakRef<LevelTile>> mapList;
    platform::Vector3 ChessBgOffSet;
    GameType tempGameType{};  // Null until a game is chosen
    platform::WeakRef<platform::Object> ObjLastChoosePoint;
    platform::WeakRef<platform::Object> gomokeLastPoint;
    platform::WeakRef<platform::Object> cnChessLastPoint;

protected:
    void OnDestroy() override;

private:
    // Puts the moved piece on `dst` and passes the turn (end of the move).
    void FinishCnMove(std::int32_t src, std::int32_t dst, bool canMove);

    // How the board of tempGameType is drawn; none before a game is chosen.
    const BoardStyle* style_ = nullptr;
    float boardScale_ = 0.0F;
    bool registered_ = false;
};

}  // namespace qipan
