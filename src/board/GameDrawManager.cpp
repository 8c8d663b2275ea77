/*
 * Lays out the board for the chosen game, fills it with pooled cells and animates Chinese chess
 * moves on it. GAME_CHANGEGAME leads to UpdateGameType, which has UpdateMapData compute the cell
 * records and DrawBG turn them into cells and fit the background around them. Later lookups go
 * through mapList, where position i holds the cell with index i; its references are weak, so a
 * lookup can yield null. A move runs in two halves: CnAIMoveChess lifts and slides the piece, and
 * FinishCnMove updates the cells and the turn when the slide ends.
 */
#include "board/GameDrawManager.h"

#include <cmath>
#include <string>

#include "app/frame/GameData.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "board/CnChessLevelTile.h"
#include "board/GomokuLevelTile.h"
#include "game/GameLogic.h"
#include "media/GamePools.h"
#include "media/ResourceManager.h"
#include "media/SoundService.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/TweenRunner.h"
#include "platform/input/ScreenCamera.h"
#include "platform/log/Logger.h"
#include "platform/ui/Image.h"

namespace qipan {
namespace {

constexpr std::int32_t kGomokuColumns = 15;
constexpr std::int32_t kChessColumns = 9;
constexpr std::int32_t kChessRows = 10;

// The screen size in pixels: the camera's, else the scene's.
platform::Vector2 ScreenPixels(const platform::Scene* scene) {
    // With no scene the design size stands in, so the layout still has dimensions to work with.
    if (scene == nullptr) {
        return platform::ScreenCamera::kDesignSize;
    }
    if (const platform::ScreenCamera* camera = platform::ScreenCamera::Find(*scene)) {
        return camera->ScreenSize();
    }
    return scene->ScreenSize();
}

void SetRectSize(platform::Object* object, platform::Vector2 size) {
    if (object == nullptr) {
        return;
    }
    if (platform::RectTransform* rect = object->GetRectTransform()) {
        rect->SetSize(size);
    }
}

}  // namespace

// Besides the bases, only the scale and the offset come from other. The cells, the map records and
// the registration flag are not copied, so a copy does not share the original's board and has to
// register through its own Initialize.
GameDrawManager::GameDrawManager(const GameDrawManager& other)
    : MonoSingleton<GameDrawManager>(other),
      IObserver(other),
      defalutScale(other.defalutScale),
      ChessBgOffSet(other.ChessBgOffSet) {}

GameDrawManager::~GameDrawManager() {
    // Covers an object destroyed without OnDestroy; after OnDestroy the flag is false and nothing
    // is removed twice. HasInstance allows for a shutdown in which the message centre goes first.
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
    // Repeated calls are harmless: the observer is registered once until OnDestroy resets the
    // flag.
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

// NotificationHandle ignores ids it has no branch for, so an id added here needs a branch there
// too.
std::optional<std::vector<std::uint32_t>> GameDrawManager::NotificationRegister() {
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
    if (const GameType* type = ContentAt<GameType>(content, 0)) {
        tempGameType = *type;
    } else {
        platform::Log::Error("初始化棋盘错误");
        return;
    }
    GameData* data = GameData::Instance();
    const char* picture = nullptr;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    if (tempGameType == GameType::Gomoku) {
        picture = "tu_qipan";
        columns = kGomokuColumns;
        rows = kGomokuColumns;
        if (data != nullptr) {
            data->BlockTileItem = data->gomokuTitleItem;
        }
    } else if (tempGameType == GameType::CnChess) {
        picture = "xq_tu_qipan";
        columns = kChessColumns;
        rows = kChessRows;
        if (data != nullptr) {
            data->BlockTileItem = data->cnChessTitleItem;
        }
    }
    // Only the two known games set a picture. For another type the size and records stay as they
    // were, and DrawBG fits no frame.
    if (picture != nullptr) {
        platform::Object* child = ChessesBGChild.Get();
        platform::Image* image =
            child != nullptr ? child->GetComponent<platform::Image>() : nullptr;
        if (image != nullptr) {
            std::shared_ptr<const platform::Sprite> sprite;
            if (ResourceManager* resources = ResourceManager::Instance()) {
                // The atlas is tried first, the single sprite only when the atlas has no such
                // picture.
                sprite = resources->LoadSpriteForAtlas(picture);
                if (sprite == nullptr) {
                    sprite = resources->LoadSprite(picture);
                }
            }
            image->SetSprite(std::move(sprite));
        }
        // The sizes must be in place before DrawBG runs: it counts the cells from the numbers
        // UpdateMapData stores, and PlaceGomokuFrame reads GLOBAL_MAP_WIDTH.
        GlobalConst::GLOBAL_MAP_WIDTH = columns;
        GlobalConst::GLOBAL_MAP_HIGHT = rows;
        UpdateMapData(columns, rows);
    }
    DrawBG(tempGameType);
}

platform::Vector2 GameDrawManager::CountGridCenter() {
    const platform::Vector2 screen = ScreenPixels(GetObject().GetScene());
    const auto width = static_cast<std::int32_t>(screen.x);
    const auto height = static_cast<float>(static_cast<std::int32_t>(screen.y));
    // The centre lies a fiftieth of the height above the middle. A 751 x 1000 screen gives x =
    // 375, by integer halving, and y = 500 + 20 = 520. UpdateMapData halves the width in the same
    // way, so the two cancel there.
    CentorPositionInScene = {static_cast<float>(width / 2), height * 0.5F + height / 50.0F};
    return CentorPositionInScene;
}

const std::map<std::int32_t, MapData>& GameDrawManager::UpdateMapData(std::int32_t x,
                                                                      std::int32_t y) {
    // The records depend on the grid size alone as far as this check goes: the same x and y return
    // the stored list, even if the canvas has changed size since.
    if (x == levelHorizontalNum && y == levelVerticalNum) {
        return MapDataList;
    }
    levelHorizontalNum = x;
    levelVerticalNum = y;
    MapDataList.clear();
    const platform::Vector2 centre = CountGridCenter();

    GameData* data = GameData::Instance();
    platform::Object* root = data != nullptr ? data->MapRoot.Get() : nullptr;
    const platform::Canvas* canvas =
        root != nullptr ? root->GetComponentInParent<platform::Canvas>() : nullptr;
    const platform::RectTransform* canvasRect =
        canvas != nullptr ? canvas->GetObject().GetRectTransform() : nullptr;
    // Past this check data is known to be non-null, since the canvas was reached through
    // data->MapRoot. The Gomoku branch below relies on that.
    if (canvasRect == nullptr) {
        platform::Log::Error("地图设置错误？");
        return MapDataList;
    }
    const platform::Vector2 canvasSize = canvasRect->Size();
    const float cw = canvasSize.x;
    const float ch = canvasSize.y;

    // The column count alone tells the games apart: 9 takes the Chinese chess layout, 15 the
    // Gomoku one, and any other count leaves the list empty.
    if (x == kChessColumns) {
        // All chess measures scale with the canvas width: at a width of 566, s equals
        // defalutScale. It is kept in chessScale_ because PlaceChessFrame needs it later.
        const float s = defalutScale * cw / 566.0F;
        chessScale_ = s;
        const float pw = s * 59.5F;
        const float ph = s * 58.5F;
        const float centreY = ch * 80.0F / 1024.0F;
        for (std::int32_t j = 0; j < y; ++j) {
            for (std::int32_t k = 0; k < x; ++k) {
                MapData point;
                point.Index = j * kChessColumns + k;
                point.IndexPos = {k, j};
                // Column 4 sits at x = 0 and row 0 is the top row; 4.5 is the midpoint of rows 0
                // to 9. With s = 1 and a canvas 1024 high, centreY is 80, so index 0 lands at x =
                // -4 * 59.5 = -238 and y = 80 + 4.5 * 58.5 = 343.25.
                point.pos = {static_cast<float>(k - 4) * pw,
                             centreY + (4.5F - static_cast<float>(j)) * ph, 0.0F};
                // The size is stored in hundredths of a unit; PlaceChessFrame multiplies by 100
                // again to recover the cell pitch.
                point.size = {pw / 100.0F, ph / 100.0F, 0.0F};
                MapDataList.emplace(point.Index, point);
            }
        }
    } else if (x == kGomokuColumns) {
        // With this share at zero, aw is the full canvas width; only the height is reduced, by
        // RemainHeightScale.
        data->RemainWidthScale = 0.0F;
        const auto cwi = static_cast<std::int32_t>(cw);
        const auto chi = static_cast<std::int32_t>(ch);
        const std::int32_t aw = cwi - static_cast<std::int32_t>(cw * data->RemainWidthScale);
        const std::int32_t ah = chi - static_cast<std::int32_t>(ch * data->RemainHeightScale);
        // The tightest of width, height and MaxGridSize decides the cell pitch, which is then
        // rounded down to an even number. If the width decides, 705 / 15 = 47 becomes 46.
        std::int32_t g = std::min({aw / x, ah / y, data->MaxGridSize});
        g -= g % 2;
        const float scale = static_cast<float>(g) / static_cast<float>(data->GridSize);
        const platform::Vector2 screen = ScreenPixels(GetObject().GetScene());
        const std::int32_t halfW = static_cast<std::int32_t>(screen.x) / 2;
        const std::int32_t halfH = static_cast<std::int32_t>(screen.y) / 2;
        // Half of the 14 gaps lies on each side of the centre, so with g = 50 the first column
        // starts 350 left of it and the first row 350 above it, shifted by ChessBgOffSet.y.
        const double left = centre.x - static_cast<double>(g) * (x - 1) * 0.5;
        const double top = centre.y + static_cast<double>(g) * (y - 1) * 0.5 +
                           static_cast<double>(ChessBgOffSet.y);
        for (std::int32_t r = 0; r < y; ++r) {
            for (std::int32_t c = 0; c < x; ++c) {
                MapData point;
                point.Index = r * x + c;
                point.IndexPos = {c, r};
                // Subtracting half the screen moves the origin from the screen corner to its
                // middle. With g = 50, column 0 comes to x = -350 and column 7 to 0; y falls by g
                // with each row.
                point.pos = {static_cast<float>(left + static_cast<double>(c) * g - halfW),
                             static_cast<float>(top - static_cast<double>(r) * g - halfH), 0.0F};
                point.size = {scale, scale, 1.0F};
                MapDataList.emplace(point.Index, point);
            }
        }
    }
    return MapDataList;
}

void GameDrawManager::DrawBG(GameType gameType) {
    GameData* data = GameData::Instance();
    GamePools* pools = GamePools::Instance();
    const auto cellCount = static_cast<std::size_t>(levelHorizontalNum * levelVerticalNum);
    // A Gomoku board has 15 * 15 = 225 cells and a chess board 9 * 10 = 90, so a change of game
    // fails this test and the old cells go back to the pool. A board left short by a break below
    // is rebuilt on the next call for the same reason.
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
    // The map iterates in ascending Index order, and that is what makes a cell's position in
    // mapList equal its index. Cells kept from an earlier draw are passed over without new map
    // data.
    for (const auto& [index, record] : MapDataList) {
        if (i >= mapList.size()) {
            if (data == nullptr || pools == nullptr || data->MapBgItem == nullptr) {
                platform::Log::Error("Board: no cell template");
                break;
            }
            platform::Object* object = pools->Spawn(*data->MapBgItem, data->MapBgParent.Get());
            if (object == nullptr) {
                break;
            }
            LevelTile* cell = nullptr;
            if (gameType == GameType::CnChess) {
                // A pooled object may still carry the other game's cell component. It is removed
                // so that one object does not act as a cell of both games.
                object->RemoveComponent<GomokuLevelTile>();
                cell = object->GetComponent<CnChessLevelTile>();
                if (cell == nullptr) {
                    cell = object->AddComponent<CnChessLevelTile>();
                }
            } else {
                object->RemoveComponent<CnChessLevelTile>();
                cell = object->GetComponent<GomokuLevelTile>();
                if (cell == nullptr) {
                    cell = object->AddComponent<GomokuLevelTile>();
                }
            }
            cell->Init();
            mapList.emplace_back(cell);
            cell->SetIndex(record.Index);
            cell->SetMapData(record);
        }
        ++i;
    }
    // Runs for kept cells as well as new ones, so every draw leaves the board without pieces;
    // SetGameBGState relies on this to empty it.
    for (const platform::WeakRef<LevelTile>& ref : mapList) {
        if (LevelTile* cell = ref.Get()) {
            cell->SetInfo(nullptr);
        }
    }
    if (mapList.empty()) {
        return;
    }
    if (gameType == GameType::CnChess) {
        PlaceChessFrame();
    } else if (gameType == GameType::Gomoku) {
        PlaceGomokuFrame();
    }
}

void GameDrawManager::PlaceChessFrame() {
    const LevelTile* first = GetLevelTileByIndex(0);
    // With 9 columns, index 40 is row 4, column 4 and index 49 is row 5, column 4. Those rows lie
    // half a pitch above and below the board's middle, so the mean of their y values is the middle
    // line.
    const LevelTile* left = GetLevelTileByIndex(40);
    const LevelTile* right = GetLevelTileByIndex(49);
    if (first == nullptr || left == nullptr || right == nullptr) {
        return;
    }
    const platform::Vector3 size = first->mMapData.size;
    // Undoes the layout arithmetic: a stored size.x of 0.595 gives 59.5 / 59.5 = 1, the scale s.
    // The frame thus grows with the cells.
    const float rx = size.x * 100.0F / 59.5F;
    const float ry = size.y * 100.0F / 58.5F;
    SetRectSize(ChessesBG.Get(), {rx * 556.0F, ry * 630.0F});
    SetRectSize(ChessesBGChild.Get(), {rx * 566.0F, ry * 670.0F});
    const float ym =
        (left->GetTransform().LocalPosition().y + right->GetTransform().LocalPosition().y) * 0.5F;
    if (platform::Object* child = ChessesBGChild.Get()) {
        child->GetTransform().SetLocalPosition({0.0F, ym, 0.0F});
    }
    if (platform::Object* frame = ChessesBG.Get()) {
        frame->GetTransform().SetLocalPosition({0.0F, ym - chessScale_ * 60.0F, 0.0F});
    }
}

void GameDrawManager::PlaceGomokuFrame() {
    const LevelTile* first = GetLevelTileByIndex(0);
    // 225 / 2 = 112 = 7 * 15 + 7, the middle cell. This holds because the side of the board is
    // odd.
    const LevelTile* centre = GetLevelTileByIndex(static_cast<std::int32_t>(mapList.size() / 2));
    if (first == nullptr || centre == nullptr) {
        return;
    }
    const float unit = first->mMapData.size.x * 100.0F;
    // The side covers 15 cells plus a border of 20.5 for each 37.5 of cell size, rounded to a
    // whole number. A unit of 37.5 gives 562.5 + 20.5 = 583.
    const auto side = static_cast<float>(std::nearbyint(
        unit * static_cast<float>(GlobalConst::GLOBAL_MAP_WIDTH) + unit * 20.5F / 37.5F));
    SetRectSize(ChessesBG.Get(), {side, side});
    SetRectSize(ChessesBGChild.Get(), {side, side});
    if (platform::Object* frame = ChessesBG.Get()) {
        frame->GetTransform().SetLocalPosition(centre->GetTransform().LocalPosition() -
                                               ChessBgOffSet);
    }
    if (platform::Object* child = ChessesBGChild.Get()) {
        child->GetTransform().SetPosition(centre->GetTransform().Position());
    }
}

// Null means an index outside the board or a cell that no longer exists, so callers check the
// result before use.
LevelTile* GameDrawManager::GetLevelTileByIndex(std::int32_t idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= mapList.size()) {
        return nullptr;
    }
    return mapList[static_cast<std::size_t>(idx)].Get();
}

LevelTile* GameDrawManager::GetLevelTileByIndex(platform::Vector2Int point) const {
    // The row length is derived from the row count: 15 rows give 15 and 10 rows give 9. Point (3,
    // 2) is therefore index 33 on the Gomoku board and 21 on the chess board. A new board size
    // must fit this rule or change it.
    const std::int32_t rowLength =
        levelVerticalNum % 2 != 0 ? levelVerticalNum : levelVerticalNum - 1;
    return GetLevelTileByIndex(point.x + point.y * rowLength);
}

// Goes by the cell's piece reference, not by isNull, so a piece without info still counts as
// occupying its cell. The pointers returned do not keep the cells alive.
std::vector<LevelTile*> GameDrawManager::GetNullTile() const {
    std::vector<LevelTile*> empty;
    for (const platform::WeakRef<LevelTile>& ref : mapList) {
        if (LevelTile* cell = ref.Get(); cell != nullptr && !cell->mBlockTile) {
            empty.push_back(cell);
        }
    }
    return empty;
}

// Also true when there are no cells at all.
bool GameDrawManager::MapIsNull() const {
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
    // Empty content carries no cell, which hides the Gomoku marker. Hiding the layer also redraws
    // the board, so it has no pieces when it is shown again.
    UpdateEndChessPoint({});
    if (!state) {
        DrawBG(tempGameType);
    }
}

void GameDrawManager::UpdateEndChessPoint(const MessageContent& content) {
    if (tempGameType == GameType::CnChess) {
        ObjLastChoosePoint = cnChessLastPoint;
        platform::Object* marker = ObjLastChoosePoint.Get();
        const LevelTile* first = GetLevelTileByIndex(0);
        // The marker takes the cells' scale only while its own is still exactly one; a scale set
        // earlier is kept. The message content is not used for chess.
        if (marker != nullptr && first != nullptr &&
            marker->GetTransform().LocalScale() == platform::Vector3::One()) {
            marker->GetTransform().SetLocalScale(first->GetTransform().LocalScale());
        }
        return;
    }
    if (tempGameType != GameType::Gomoku) {
        return;
    }
    ObjLastChoosePoint = gomokeLastPoint;
    platform::Object* marker = ObjLastChoosePoint.Get();
    if (marker == nullptr) {
        return;
    }
    LevelTile* cell = nullptr;
    // The cell may arrive as a weak reference or as a raw pointer. Neither being present, or a
    // reference whose cell is gone, hides the marker.
    if (const auto* ref = ContentAt<platform::WeakRef<LevelTile>>(content, 0)) {
        cell = ref->Get();
    } else if (const auto* raw = ContentAt<LevelTile*>(content, 0)) {
        cell = *raw;
    }
    if (cell == nullptr) {
        marker->SetActive(false);
        return;
    }
    marker->SetActive(true);
    marker->GetTransform().SetPosition(cell->GetTransform().Position());
    marker->GetTransform().SetLocalScale(cell->GetTransform().LocalScale());
}

// Legal-move dots are cleared on every cell. With clearShwdow set, raised pieces are lowered too,
// and in Chinese chess each occupied cell gets its shadow back.
void GameDrawManager::ClearLegalPoint(bool clearShwdow) {
    const GameLogic* logic = GameLogic::Instance();
    const bool chess = logic != nullptr && logic->gameType == GameType::CnChess;
    for (const platform::WeakRef<LevelTile>& ref : mapList) {
        LevelTile* cell = ref.Get();
        if (cell == nullptr) {
            continue;
        }
        MapBGItem* bg = cell->mMapTileBg.Get();
        if (bg != nullptr) {
            bg->SetLegalPoint(false);
        }
        if (clearShwdow) {
            if (BlockTile* piece = cell->mBlockTile.Get()) {
                piece->CnChessUp(false);
                if (chess && bg != nullptr) {
                    bg->SetShadow(true);
                }
            }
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
    // Only the first two entries, source and target, are read here, yet a shorter list than three
    // is rejected as malformed.
    if (lastPoint.size() < 3) {
        platform::Log::Error("输入棋子列表长度有误");
        return;
    }
    // The engine numbers its points differently from mapList, so both are converted before any
    // lookup.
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
    // Set only once the piece, the target and the logic are known to exist, so a rejected move
    // leaves the state unchanged. FinishCnMove sets it back to During.
    logic->gameState.store(GameStage::Wait);
    // Asked before the slide starts and carried through to FinishCnMove, which passes it to
    // SoleMessageType at the end.
    const bool canMove = logic->CanMove();

    // Must come before the lift: this call lowers every piece and restores the shadows, and would
    // undo the two steps that follow.
    ClearLegalPoint(true);
    piece->CnChessUp(true);
    if (MapBGItem* bg = from->mMapTileBg.Get()) {
        bg->SetShadow(false);
    }
    piece->GetObject().SetAsLastSibling();

    const platform::Vector3 goal = to->GetTransform().Position();
    platform::Scene* scene = piece->GetObject().GetScene();
    // Without a scene there is no tween runner, so the piece jumps to its goal and the move is
    // completed at once.
    if (scene == nullptr) {
        piece->GetTransform().SetPosition(goal);
        FinishCnMove(src, dst, canMove);
        return;
    }
    // The board may be gone by the time the slide ends, hence the weak reference. The cells are
    // passed as indices and looked up again for the same reason.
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
    logic->gameState.store(GameStage::During);
    if (piece != nullptr) {
        piece->CnChessUp(false);
    }
    if (MapBGItem* bg = to->mMapTileBg.Get()) {
        bg->SetShadow(true);
    }
    // Has to precede the change of turn below, while mChessTurn still names the side that moved.
    if (logic->mChessTurn == logic->mPlayerChess) {
        ++logic->playerStep;
    }
    // A different piece on the target is captured, and it must be released before the reference is
    // overwritten, as the cell would otherwise lose track of it.
    if (to->mBlockTile && to->mBlockTile.Get() != piece) {
        to->SetInfo(nullptr);
    }
    to->mBlockTile = piece;
    // Only the reference is dropped. SetInfo(nullptr) would release the piece, which now belongs
    // to the target cell.
    from->mBlockTile.Reset();
    // The sound announces the side to move next: after White's move the black-turn sound plays.
    if (logic->mChessTurn == ChessType::White) {
        SoundService::PlayerSound(GlobalConst::GAMETURNBLACK);
        logic->mChessTurn = ChessType::Black;
    } else if (logic->mChessTurn == ChessType::Black) {
        SoundService::PlayerSound(GlobalConst::GAMETURNWHITE);
        logic->mChessTurn = ChessType::White;
    }
    logic->gameState.store(GameStage::During);
    // Called after the cells and the turn have been updated, so both calls find the position as it
    // stands after the move.
    logic->CreateLastPoint();
    logic->SoleMessageType(canMove);
}

}  // namespace qipan
