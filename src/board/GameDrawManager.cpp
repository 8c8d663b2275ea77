/*
 * Switches the board between games, keeps a cell view for each point and plays out Chinese chess
 * moves. A game-change message picks the style, which fills MapDataList; DrawBG then builds
 * mapList in the same order, so position i is the cell of index i, and the index lookups and
 * MarkCheck rely on that. Piece templates, global size and geometry have to be set before DrawBG
 * runs. A move has two halves: CnAIMoveChess starts the animation with the game at Wait, and
 * FinishCnMove updates the cells when it ends.
 */
#include "board/GameDrawManager.h"

#include <cmath>
#include <string>

#include "app/frame/GameData.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "board/BoardMarks.h"
#include "board/BoardStyle.h"
#include "board/ChessOperateManager.h"
#include "game/GameLogic.h"
#include "game/GameRulesFactory.h"
#include "media/GamePools.h"
#include "media/ResourceManager.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TweenRunner.h"
#include "platform/input/ScreenCamera.h"
#include "platform/log/Logger.h"
#include "platform/ui/Image.h"

namespace qipan {
namespace {

// The screen size in pixels: the camera's, else the scene's.
platform::Vector2 ScreenPixels(const platform::Scene* scene) {
    // Without a scene there is neither camera nor screen to ask, so the design size stands in.
    if (scene == nullptr) {
        return platform::ScreenCamera::kDesignSize;
    }
    if (const platform::ScreenCamera* camera = platform::ScreenCamera::Find(*scene)) {
        return camera->ScreenSize();
    }
    return scene->ScreenSize();
}

}  // namespace

// A copy takes only the two layout settings. Cells, geometry, style and the registered flag start
// at their defaults, so a copy has to call Initialize itself to receive messages.
GameDrawManager::GameDrawManager(const GameDrawManager& other)
    : MonoSingleton<GameDrawManager>(other),
      IObserver(other),
      defalutScale(other.defalutScale),
      ChessBgOffSet(other.ChessBgOffSet) {}

GameDrawManager::~GameDrawManager() {
    // The message center may already be gone at shutdown, hence the HasInstance test. After
    // OnDestroy the flag is false and nothing is removed a second time.
    if (registered_ && MessageCenter::HasInstance()) {
        MessageCenter::Instance().RemoveObserver(*this);
    }
}

void GameDrawManager::OnDestroy() {
    if (registered_ && MessageCenter::HasInstance()) {
        MessageCenter::Instance().RemoveObserver(*this);
    }
    registered_ = false;
}

void GameDrawManager::Initialize() {
    // Repeated calls do nothing, so the board is registered once.
    if (registered_) {
        return;
    }
    MessageCenter& center = MessageCenter::Instance();
    if (!center.IsInitialized()) {
        center.Initialize();
    }
    center.RegisterObserver(*this);
    registered_ = true;
}

std::optional<std::vector<std::uint32_t>> GameDrawManager::NotificationRegister() {
    // NotificationHandle branches on these same two ids; a new message has to be added in both
    // places.
    return std::vector<std::uint32_t>{MessageID::GAME_ENDCHESSPOS, MessageID::GAME_CHANGEGAME};
}

void GameDrawManager::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    if (msgID == MessageID::GAME_CHANGEGAME) {
        UpdateGameType(content);
    } else if (msgID == MessageID::GAME_ENDCHESSPOS) {
        UpdateEndChessPoint(content);
    }
}

void GameDrawManager::UpdateGameType(const MessageContent& content) {
    if (content.empty()) {
        platform::Log::Error("初始化棋盘错误");
        return;
    }
    // The first element has to hold a GameType. Otherwise the method returns before anything
    // changes and the current board stays as it is.
    if (const GameType* type = ContentAt<GameType>(content, 0)) {
        tempGameType = *type;
    } else {
        platform::Log::Error("初始化棋盘错误");
        return;
    }
    style_ = GameRulesFactory::BoardOf(tempGameType);
    // A game without a style skips templates, picture and geometry, but the marker is still hidden
    // and DrawBG still runs.
    if (style_ != nullptr) {
        if (GameData* data = GameData::Instance()) {
            // The templates in use are switched before any piece of the new game is spawned,
            // because a cell's SetInfo picks its piece by entry number from them.
            data->BlockTileItem = style_->Pieces(*data);
        }
        platform::Object* child = ChessesBGChild.Get();
        platform::Image* image =
            child != nullptr ? child->GetComponent<platform::Image>() : nullptr;
        if (image != nullptr) {
            std::shared_ptr<const platform::Sprite> sprite;
            if (ResourceManager* resources = ResourceManager::Instance()) {
                // The atlas is tried first and the separate sprite only when the atlas has none.
                sprite = resources->LoadSpriteForAtlas(style_->Picture());
                if (sprite == nullptr) {
                    sprite = resources->LoadSprite(style_->Picture());
                }
            }
            image->SetSprite(std::move(sprite));
        }
        // The global size is set before DrawBG because the Gomoku PlaceFrame computes the frame
        // side from GLOBAL_MAP_WIDTH.
        GlobalConst::GLOBAL_MAP_WIDTH = style_->Columns();
        GlobalConst::GLOBAL_MAP_HIGHT = style_->Rows();
        UpdateMapData(style_->Columns(), style_->Rows());
    }
    // The other game's chosen-point marker does not stay on the new board.
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->HideChoice();
    }
    DrawBG(tempGameType);
}

platform::Vector2 GameDrawManager::CountGridCenter() {
    const platform::Vector2 screen = ScreenPixels(GetObject().GetScene());
    // The centre column in whole pixels, as the board was laid out.
    const std::int32_t halfWidth = static_cast<std::int32_t>(screen.x) / 2;
    const auto height = static_cast<float>(static_cast<std::int32_t>(screen.y));
    // The centre lies one fiftieth of the height above the middle: a height of 1920 gives 960 +
    // 38.4 = 998.4. An odd width loses its half pixel, so 1081 gives 540.
    CentorPositionInScene = {static_cast<float>(halfWidth), height * 0.5F + height / 50.0F};
    return CentorPositionInScene;
}

const std::map<std::int32_t, MapData>& GameDrawManager::UpdateMapData(std::int32_t x,
                                                                      std::int32_t y) {
    // The same size keeps the existing geometry, so a new game on the same board does not measure
    // the canvas again.
    if (x == levelHorizontalNum && y == levelVerticalNum) {
        return MapDataList;
    }
    levelHorizontalNum = x;
    levelVerticalNum = y;
    MapDataList.clear();
    BoardArea area;
    area.centre = CountGridCenter();

    GameData* data = GameData::Instance();
    platform::Object* root = data != nullptr ? data->MapRoot.Get() : nullptr;
    const platform::Canvas* canvas =
        root != nullptr ? root->GetComponentInParent<platform::Canvas>() : nullptr;
    const platform::RectTransform* canvasRect =
        canvas != nullptr ? canvas->GetObject().GetRectTransform() : nullptr;
    // Past this check data cannot be null, since the canvas was reached through its MapRoot; the
    // BuildPoints call below relies on that when it dereferences data.
    if (canvasRect == nullptr) {
        platform::Log::Error("地图设置错误？");
        return MapDataList;
    }
    // Only the size of the board chosen has a geometry.
    if (style_ == nullptr || x != style_->Columns() || y != style_->Rows()) {
        return MapDataList;
    }
    area.canvas = canvasRect->Size();
    area.screen = ScreenPixels(GetObject().GetScene());
    area.defalutScale = defalutScale;
    area.chessBgOffSet = ChessBgOffSet;
    boardScale_ = style_->BuildPoints(area, *data, MapDataList);
    return MapDataList;
}

void GameDrawManager::DrawBG(GameType gameType) {
    GameData* data = GameData::Instance();
    GamePools* pools = GamePools::Instance();
    const BoardStyle* style = GameRulesFactory::BoardOf(gameType);
    const auto cellCount =
        static_cast<std::size_t>(levelHorizontalNum) * static_cast<std::size_t>(levelVerticalNum);
    // Cells are reused only when their number fits the current size. Going from Gomoku to Chinese
    // chess, 225 cells against 90, returns all live ones to the pool, as does a list left short by
    // a failed spawn.
    if (mapList.size() != cellCount) {
        for (const platform::WeakRef<LevelTile>& ref : mapList) {
            if (LevelTile* cell = ref.Get(); cell != nullptr && pools != nullptr) {
                // Its piece goes back too, and no shadow of this game stays
                // on the cell when the other game takes it from the pool.
                cell->SetInfo(nullptr);
                if (MapBGItem* bg = cell->mMapTileBg.Get()) {
                    bg->SetShadow(false);
                }
                pools->Despawn(cell->GetObject());
            }
        }
        mapList.clear();
    }
    std::size_t i = 0;
    // The map runs in ascending index order, and i first passes over the cells already in the
    // list. New cells are therefore appended at the position of their index.
    for (const auto& [index, record] : MapDataList) {
        if (i >= mapList.size()) {
            if (data == nullptr || pools == nullptr || data->MapBgItem == nullptr ||
                style == nullptr) {
                platform::Log::Error("Board: no cell template");
                break;
            }
            platform::Object* object = pools->Spawn(*data->MapBgItem, data->MapBgParent.Get());
            if (object == nullptr) {
                break;
            }
            // The style puts its own cell behaviour on the pooled object. Init has to follow
            // before SetMapData, because it finds the background that SetMapData passes the
            // geometry to.
            LevelTile* cell = style->MakeCell(*object);
            cell->Init();
            mapList.emplace_back(cell);
            cell->SetIndex(record.Index);
            cell->SetMapData(record);
        }
        ++i;
    }
    // Every point is emptied with its shadow: the pieces placed next bring
    // their own, and a point left empty shows none.
    for (const platform::WeakRef<LevelTile>& ref : mapList) {
        if (LevelTile* cell = ref.Get()) {
            cell->SetInfo(nullptr);
            if (MapBGItem* bg = cell->mMapTileBg.Get()) {
                bg->SetShadow(false);
            }
        }
    }
    // The frame is placed after the cells exist because the style can measure from them, as the
    // Gomoku one does with the first and the middle cell.
    if (!mapList.empty() && style != nullptr) {
        style->PlaceFrame(*this);
    }
    BoardMarks::ShowCoordinates(
        *this, style != nullptr && style->EdgeCoordinates() && BoardMarks::CoordinatesOn());
}

LevelTile* GameDrawManager::GetLevelTileByIndex(std::int32_t idx) const {
    // A negative or too large index gives null, and so does a cell whose object is gone, so
    // callers have to test the result.
    if (idx < 0 || static_cast<std::size_t>(idx) >= mapList.size()) {
        return nullptr;
    }
    return mapList[static_cast<std::size_t>(idx)].Get();
}

LevelTile* GameDrawManager::GetLevelTileByIndex(platform::Vector2Int point) const {
    // The row length is derived from the row count: 15 rows give 15 columns, 10 rows give 9. On
    // the Chinese chess board point (4, 9) becomes 4 + 9 * 9 = 85. This holds for these two sizes
    // and not for boards in general.
    const std::int32_t rowLength =
        levelVerticalNum % 2 != 0 ? levelVerticalNum : levelVerticalNum - 1;
    return GetLevelTileByIndex(point.x + point.y * rowLength);
}

std::vector<LevelTile*> GameDrawManager::GetNullTile() const {
    std::vector<LevelTile*> empty;
    for (const platform::WeakRef<LevelTile>& ref : mapList) {
        // A cell is empty here when it has no live piece view; isNull, which also looks at the
        // description, is not asked.
        if (LevelTile* cell = ref.Get(); cell != nullptr && !cell->mBlockTile) {
            empty.push_back(cell);
        }
    }
    return empty;
}

bool GameDrawManager::MapIsNull() const {
    // Cells that no longer exist are skipped, so a board without cells counts as empty.
    for (const platform::WeakRef<LevelTile>& ref : mapList) {
        if (const LevelTile* cell = ref.Get(); cell != nullptr && cell->mBlockTile) {
            return false;
        }
    }
    return true;
}

void GameDrawManager::SetGameBGState(bool state) {
    if (GameData* data = GameData::Instance()) {
        if (platform::Object* layer = data->MapBgParent.Get()) {
            layer->SetActive(state);
        }
    }
    // Empty content names no newest piece.
    UpdateEndChessPoint({});
    // Hiding the board also redraws it, which takes every piece off, so the next game starts on
    // empty points.
    if (!state) {
        DrawBG(tempGameType);
    }
}

void GameDrawManager::UpdateEndChessPoint(const MessageContent& content) {
    if (style_ != nullptr) {
        style_->ShowLastMove(*this, content);
    }
}

void GameDrawManager::ClearLegalPoint(bool clearShwdow) {
    // Only a style with piece shadows gets them back below; Gomoku stones stay without.
    const bool shadows = style_ != nullptr && style_->ShadowsUnderPieces();
    for (const platform::WeakRef<LevelTile>& ref : mapList) {
        LevelTile* cell = ref.Get();
        if (cell == nullptr) {
            continue;
        }
        MapBGItem* bg = cell->mMapTileBg.Get();
        if (bg != nullptr) {
            bg->SetLegalPoint(false);
        }
        if (BlockTile* piece = cell->mBlockTile.Get()) {
            piece->SetCaptureMark(false);
        }
        if (clearShwdow) {
            // Only points with a piece get a shadow, so the empty ones keep theirs off.
            if (BlockTile* piece = cell->mBlockTile.Get()) {
                piece->CnChessUp(false);
                if (shadows && bg != nullptr) {
                    bg->SetShadow(true);
                }
            }
        }
    }
}

void GameDrawManager::MarkCheck(std::int32_t index, bool flash) {
    for (std::size_t i = 0; i < mapList.size(); ++i) {
        LevelTile* cell = mapList[i].Get();
        BlockTile* piece = cell != nullptr ? cell->mBlockTile.Get() : nullptr;
        if (piece != nullptr) {
            // Each piece is told its state, so marking one cell clears the mark on the others in
            // the same pass. An index of -1 equals no position and clears them all.
            piece->SetCheckMark(static_cast<std::int32_t>(i) == index, flash);
        }
    }
}

void GameDrawManager::ClearLastPoint() {
    for (const platform::WeakRef<LevelTile>& ref : mapList) {
        if (LevelTile* cell = ref.Get()) {
            if (MapBGItem* bg = cell->mMapTileBg.Get()) {
                bg->SetLastPoint(false);
            }
        }
    }
}

void GameDrawManager::ClearShadow() {
    for (const platform::WeakRef<LevelTile>& ref : mapList) {
        if (LevelTile* cell = ref.Get()) {
            if (MapBGItem* bg = cell->mMapTileBg.Get()) {
                bg->SetShadow(false);
            }
        }
    }
}

void GameDrawManager::CnAIMoveChess(const std::vector<std::int32_t>& lastPoint) {
    // Three entries are required, though only the first two are read.
    if (lastPoint.size() < 3) {
        platform::Log::Error("输入棋子列表长度有误");
        return;
    }
    // Engine squares are turned into cell indices before the lookup; a missing piece or target
    // ends the move before the game stage is touched.
    const std::int32_t src = GameLogic::CnBorderIndexToMapIndex(lastPoint[0]);
    const std::int32_t dst = GameLogic::CnBorderIndexToMapIndex(lastPoint[1]);
    LevelTile* from = GetLevelTileByIndex(src);
    LevelTile* to = GetLevelTileByIndex(dst);
    BlockTile* piece = from != nullptr ? from->mBlockTile.Get() : nullptr;
    if (piece == nullptr || to == nullptr) {
        return;
    }
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    // The stage stays at Wait until FinishCnMove sets it back to During.
    logic->GameState(GameStage::Wait);
    const bool canMove = logic->CanMove();

    // All pieces are lowered before the moving one is lifted; the other way round it would be put
    // down again. The call also turns on the shadow under it, so that is switched off afterwards.
    ClearLegalPoint(true);
    piece->CnChessUp(true);
    if (MapBGItem* bg = from->mMapTileBg.Get()) {
        bg->SetShadow(false);
    }
    // As the last sibling the piece is drawn over the others in its layer while it crosses them.
    piece->GetObject().SetAsLastSibling();

    const platform::Vector3 goal = to->GetTransform().Position();
    platform::Scene* scene = piece->GetObject().GetScene();
    // Without a scene there is no tween runner, so the piece jumps to its goal and the move is
    // finished at once.
    if (scene == nullptr) {
        piece->GetTransform().SetPosition(goal);
        FinishCnMove(src, dst, canMove);
        return;
    }
    // The board may be destroyed during the animation, so the callback holds a weak reference. It
    // carries indices instead of cell pointers, and FinishCnMove looks the cells up again.
    platform::WeakRef<GameDrawManager> self(this);
    scene->Tweens()
        .Move(piece->GetTransform(), goal, kMoveSeconds)
        .OnComplete([self, src, dst, canMove] {
            if (GameDrawManager* board = self.Get()) {
                board->FinishCnMove(src, dst, canMove);
            }
        });
}

void GameDrawManager::FinishCnMove(std::int32_t src, std::int32_t dst, bool canMove) {
    GameLogic* logic = GameLogic::Instance();
    LevelTile* from = GetLevelTileByIndex(src);
    LevelTile* to = GetLevelTileByIndex(dst);
    if (logic == nullptr || from == nullptr || to == nullptr) {
        return;
    }
    BlockTile* piece = from->mBlockTile.Get();
    logic->GameState(GameStage::During);
    if (piece != nullptr) {
        piece->CnChessUp(false);
    }
    if (MapBGItem* bg = to->mMapTileBg.Get()) {
        bg->SetShadow(true);
    }
    // A move of the player's side (a hint or a replayed move) counts as the player's step.
    const bool playerStep = logic->CurChessTurn() == logic->PlayerChess();
    // A captured piece goes back to the pool while the target cell still refers to it; once the
    // reference is overwritten, SetInfo could no longer find it.
    if (to->mBlockTile && to->mBlockTile.Get() != piece) {
        to->SetInfo(nullptr);
    }
    // The same view changes cells, so nothing is spawned and its description stays with it.
    to->mBlockTile = piece;
    from->mBlockTile.Reset();
    // This comes last, when both cells show the finished move. canMove is the value read when the
    // move began.
    logic->CnMoveDrawn(playerStep, canMove);
}

}  // namespace qipan
