/*
 * Turns table rows, game records and template objects into what the screens use, through static
 * functions that keep no state of their own. Text lookups read the shared ConfigManager tables and
 * end in an empty string when a row cannot be found. New objects go through Place, which picks the
 * owner of a fresh clone, and Instantiate then fits the copy to its parent. Sprite names and
 * puzzle layouts are passed straight on to their own classes.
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
    // A table that is not there and an id without a row both end as a null row, so the one check
    // below covers both.
    const auto row = table ? table->GetData(id) : nullptr;
    if (!row) {
        return std::string();
    }
    return language == EAppLanguage::Chinese ? row->CN : row->EN;
}

std::string CommonFunction::GetModelTile(std::uint32_t index, GameModel model) {
    const ConfigManager& config = ConfigManager::Instance();
    switch (model) {
        case GameModel::Level: {
            const auto row =
                config.SmallLevelData ? config.SmallLevelData->GetData(index) : nullptr;
            // The number comes from the row's own ID, reduced by the remainder, and not from the
            // index passed in.
            return row ? fmt::format("第{0}关", row->ID % static_cast<std::uint32_t>(
                                                              GlobalConst::SMALLLEVEL_MAXCOUNT))
                       : std::string();
        }
        case GameModel::Double:
            return "双人对弈";
        case GameModel::AI: {
            const std::uint32_t level = index == 0 ? 1 : index;
            const auto row = config.AILevelData ? config.AILevelData->GetData(level) : nullptr;
            return row ? row->Name() : std::string();
        }
        default:
            return std::string();
    }
}

platform::Object* CommonFunction::Place(const platform::Object& original,
                                        platform::Object* parent) {
    if (parent != nullptr) {
        return parent->AddChild(original.Clone(), false);
    }
    // The scene is looked up again on each call, and nothing is cloned when there is none.
    platform::Object* root = SingletonRoot::Get();
    platform::Scene* scene = root != nullptr ? root->GetScene() : nullptr;
    return scene != nullptr ? scene->AddRoot(original.Clone()) : nullptr;
}

platform::Object* CommonFunction::Instantiate(const platform::Object* original,
                                              platform::Object* parent) {
    if (original == nullptr) {
        return nullptr;
    }
    if (parent == nullptr) {
        return Place(*original, nullptr);
    }
    std::unique_ptr<platform::Object> copy = original->Clone();
    copy->SetLayer(parent->Layer());
    // The move empties `copy`, so the steps below work on the pointer AddChild returns.
    platform::Object* placed = parent->AddChild(std::move(copy), false);
    if (placed == nullptr) {
        return nullptr;
    }
    platform::Transform& transform = placed->GetTransform();
    transform.SetLocalPosition(platform::Vector3{});
    transform.SetLocalRotation(0.0F);
    transform.SetLocalScale(original->GetTransform().LocalScale());
    return placed;
}

std::string CommonFunction::GetSpriteNameByType(const std::string& name, EAppLanguage language) {
    return LocalizationLanguage::GetSpriteNameByType(name, language);
}

float CommonFunction::GetWinRate(const AILevelDataInfo& info) {
    // Widening the first operand makes the sum 64 bits wide. Draws count as games: 1 win, 1 loss
    // and 2 draws give 0.25.
    const std::int64_t games = static_cast<std::int64_t>(info.win) + info.lose + info.draw;
    if (games <= 0) {
        return 0.0F;
    }
    return static_cast<float>(static_cast<double>(info.win) / static_cast<double>(games));
}

std::string CommonFunction::WinRateText(const AILevelDataInfo& info) {
    // Worked in integers so that 2 of 3 shows 66 and 1 of 1 shows 100, with
    // no rounding of the float in between.
    const std::int64_t games = static_cast<std::int64_t>(info.win) + info.lose + info.draw;
    // Multiplying comes before dividing: 1 win in 8 games gives 100 / 8 = 12, while 1 / 8 first
    // would give 0.
    const std::int64_t percent = games > 0 ? static_cast<std::int64_t>(info.win) * 100 / games : 0;
    return std::to_string(percent) + "%";
}

ChessMapRecord CommonFunction::LoadChessMapData(std::uint32_t index, std::uint32_t smallID,
                                                GameType gameType) {
    return ChessMapLoader::LoadChessMapData(index, smallID, gameType);
}

}  // namespace qipan
