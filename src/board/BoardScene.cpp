/*
 * Loads the board's templates, makes the board under a parent and hands its parts to the objects
 * that draw it and take its input. Build loads the cell and piece templates first, then
 * instantiates the board and passes it to Bind, which finds the parts by path. GameData,
 * GameDrawManager and ChessOperateManager must exist before Bind. Failures are logged and reach
 * the caller as null or false.
 */
#include "board/BoardScene.h"

#include <string>

#include "board/BoardKeyCursor.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "media/ResourceManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/log/Logger.h"

namespace qipan {
namespace {

// No resource manager gives the same null as a failed load, so callers need a single test.
std::shared_ptr<const platform::Object> LoadTemplate(const char* path) {
    ResourceManager* resources = ResourceManager::Instance();
    return resources != nullptr ? resources->Load<platform::Object>(path) : nullptr;
}

// Only reports a missing part; whether that stops the work is up to the caller.
platform::Object* Part(platform::Object& board, std::string_view path) {
    platform::Object* part = board.Find(path);
    if (part == nullptr) {
        platform::Log::Error("Board: the board has no part \"" + std::string(path) + "\"");
    }
    return part;
}

}  // namespace

GameData::TemplateList BoardScene::PieceArray(const std::shared_ptr<const platform::Object>& root) {
    GameData::TemplateList entries;
    if (root == nullptr) {
        return entries;
    }
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        const platform::Object* child = root->Child(i);
        // An unused entry still takes a place as an empty pointer, so later indexes hold: children
        // A, None, B give B index 2.
        if (child->Name() == kUnusedEntry) {
            entries.emplace_back();
        } else {
            // Shares the root's ownership, points at the entry.
            entries.emplace_back(root, child);
        }
    }
    return entries;
}

bool BoardScene::LoadTemplates(GameData& data) {
    const auto cell = LoadTemplate(kCell);
    const auto gomoku = LoadTemplate(kGomokuPieces);
    const auto chess = LoadTemplate(kCnChessPieces);
    // The settings are written even when a load failed: a missing piece array becomes an empty
    // list, and the false result tells the caller.
    data.MapBgItem = cell;
    data.gomokuTitleItem = PieceArray(gomoku);
    data.cnChessTitleItem = PieceArray(chess);
    return cell != nullptr && gomoku != nullptr && chess != nullptr;
}

bool BoardScene::Bind(platform::Object& board) {
    GameData* data = GameData::Instance();
    GameDrawManager* draw = GameDrawManager::Instance();
    ChessOperateManager* input = ChessOperateManager::Instance();
    if (data == nullptr || draw == nullptr || input == nullptr) {
        platform::Log::Error("Board: no application root for the board's managers");
        return false;
    }
    platform::Object* cells = Part(board, "MapBgParent");
    platform::Object* pieces = Part(board, "BlockTileParent");
    platform::Object* operate = Part(board, "Operate");
    // Only these three parts are required. The check comes before the first write, so a failure
    // leaves the managers as they were.
    if (cells == nullptr || pieces == nullptr || operate == nullptr) {
        return false;
    }
    data->MapRoot = &board;
    data->MapBgParent = cells;
    data->BlockTileParent = pieces;
    // A part missing from here on is logged and stored as null, and Bind still succeeds.
    draw->ChessesBG = Part(board, "ChessesBG");
    draw->ChessesBGChild = Part(board, "ChessesBGChild");
    draw->gomokeLastPoint = Part(board, "gomokeLastPoint");
    draw->cnChessLastPoint = Part(board, "cnChessLastPoint");
    input->ChooseState = Part(*operate, "ChooseState");
    input->ObjSure = Part(*operate, "ChooseState/ObjSure");
    input->ObjError = Part(*operate, "ChooseState/ObjError");
    input->FingerItem = Part(*operate, "FingerItem");
    input->ObjCross = Part(*operate, "FingerItem/ObjCross");
    input->TipPos = Part(*operate, "TipPos");
    // Each call adds a cursor component, so a board tree should be bound once.
    operate->AddComponent<BoardKeyCursor>()->SetMarker(Part(*operate, "KeyCursor"));
    input->GetObject().SetParent(operate, false);
    // Zeroed after the move, so the input's origin falls on that of Operate.
    input->GetTransform().SetLocalPosition({});
    return true;
}

platform::Object* BoardScene::Build(platform::Object& parent) {
    GameData* data = GameData::Instance();
    platform::Scene* scene = parent.GetScene();
    if (data == nullptr || scene == nullptr) {
        platform::Log::Error("Board: no scene for the board");
        return nullptr;
    }
    // Checked before anything is instantiated, so missing templates leave no half-made board in
    // the scene.
    if (!LoadTemplates(*data)) {
        platform::Log::Error("Board: the cell or piece templates are missing");
        return nullptr;
    }
    const auto board = LoadTemplate(kBoard);
    if (board == nullptr) {
        platform::Log::Error("Board: the board template is missing");
        return nullptr;
    }
    platform::Object* made = scene->Instantiate(*board, &parent);
    if (made == nullptr || !Bind(*made)) {
        return nullptr;
    }
    return made;
}

}  // namespace qipan
