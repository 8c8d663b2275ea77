/*
 * Looks up display texts in the config tables and puts copies of templates into the scene. The
 * text lookups treat a table that is not there like a missing row and return an empty string.
 * Place is the shared attach step for InstantiateObject and for Instantiate without a parent;
 * Instantiate with a parent attaches the copy itself, because it sets the layer first and the
 * transform afterwards.
 */
#include "media/CommonFunction.h"

#include <fmt/format.h>

#include "Config/ConfigManager.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/SingletonRoot.h"
#include "media/LocalizationLanguage.h"
#include "platform/core/Scene.h"

namespace qipan {

std::string CommonFunction::GetConstString(std::uint32_t id, EAppLanguage language) {
    const auto& table = ConfigManager::Instance().ConstStringData;
    const auto row = table ? table->GetData(id) : nullptr;
    if (!row) {
        return std::string();
    }
    // Default and DE also land on the English column, since Chinese is the one value tested.
    return language == EAppLanguage::Chinese ? row->CN : row->EN;
}

std::string CommonFunction::GetModelTile(std::uint32_t index, GameModel model) {
    const ConfigManager& config = ConfigManager::Instance();
    switch (model) {
        case GameModel::Level: {
            const auto row =
                config.SmallLevelData ? config.SmallLevelData->GetData(index) : nullptr;
            // The title shows the level's number within its chapter, not the table-wide ID. Were
            // the constant 100, row 205 would read "第5关".
            return row ? fmt::format("第{0}关", row->ID % static_cast<std::uint32_t>(
                                                              GlobalConst::SMALLLEVEL_MAXCOUNT))
                       : std::string();
        }
        case GameModel::Double:
            return "双人对弈";
        case GameModel::AI: {
            // Index 0 reads the row of level 1; any other index is used as given, so 3 reads row
            // 3.
            const std::uint32_t level = index == 0 ? 1 : index;
            const auto row = config.AILevelData ? config.AILevelData->GetData(level) : nullptr;
            return row ? row->Name() : std::string();
        }
        default:
            return std::string();
    }
}

// The new copy is owned by the parent or by the scene, and the returned pointer merely observes
// it. On the path without a parent the scene is checked before cloning, so no copy is made when
// nobody could own it.
platform::Object* CommonFunction::Place(const platform::Object& original,
                                        platform::Object* parent) {
    if (parent != nullptr) {
        return parent->AddChild(original.Clone(), false);
    }
    platform::Object* root = SingletonRoot::Get();
    platform::Scene* scene = root != nullptr ? root->GetScene() : nullptr;
    return scene != nullptr ? scene->AddRoot(original.Clone()) : nullptr;
}

platform::Object* CommonFunction::Instantiate(const platform::Object* original,
                                              platform::Object* parent) {
    if (original == nullptr) {
        return nullptr;
    }
    // A parentless copy keeps the template's own layer and transform.
    if (parent == nullptr) {
        return Place(*original, nullptr);
    }
    std::unique_ptr<platform::Object> copy = original->Clone();
    copy->SetLayer(parent->Layer());
    platform::Object* placed = parent->AddChild(std::move(copy), false);
    if (placed == nullptr) {
        return nullptr;
    }
    platform::Transform& transform = placed->GetTransform();
    transform.SetLocalPosition(platform::Vector3{});
    transform.SetLocalRotation(0.0F);
    // The scale comes from the template: one scaled to 0.5 stays at local scale 0.5 here, while
    // InstantiateObject would reset it to 1.
    transform.SetLocalScale(original->GetTransform().LocalScale());
    return placed;
}

std::string CommonFunction::GetSpriteNameByType(const std::string& name, EAppLanguage language) {
    return LocalizationLanguage::GetSpriteNameByType(name, language);
}

ChessMapRecord CommonFunction::LoadChessMapData(std::uint32_t index, std::uint32_t smallID,
                                                GameType gameType) {
    return ChessMapLoader::LoadChessMapData(index, smallID, gameType);
}

}  // namespace qipan
