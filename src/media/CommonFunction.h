// CommonFunction: shared helpers of the screens and the game flow: making
// objects from templates, texts from the string table and the title of the
// current game mode. A copy made without a parent becomes a root of the
// application's scene (the scene of the root "Main"); without that scene
// there is nobody to own it and the result is none. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/frame/EAppLanguage.h"
#include "app/frame/GameModel.h"
#include "app/frame/GameType.h"
#include "data/AILevelDataInfo.h"
#include "data/ChessMapLoader.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace qipan {

class CommonFunction {
public:
    // The Chinese text of string `id` for Chinese, the English text for any
    // other language; empty when the string table has no such row.
    static std::string GetConstString(std::uint32_t id, EAppLanguage language);

    // The title of game mode `model`: in Level mode "第{0}关" with the level
    // number of level row `index`; in Double mode "双人对弈"; in AI mode the
    // name of computer level `index` (level 1 for 0). Empty for a missing
    // row and for any other mode. (`model` is the game flow's GameModel,
    // handed in by the caller.)
    static std::string GetModelTile(std::uint32_t index, GameModel model);

    // "<name>_CN" for Chinese, the name unchanged for any other language: the
    // sprite of a localized picture (LocalizationLanguage).
    static std::string GetSpriteNameByType(const std::string& name, EAppLanguage language);

    // Games won out of all games of the record (0 without games), and the
    // same as the records screen shows it: the rate in whole percent, cut
    // towards zero, as "{0}%".
    static float GetWinRate(const AILevelDataInfo& info);
    static std::string WinRateText(const AILevelDataInfo& info);

    // The puzzle layout of level `smallID` of chapter `index` as the layout
    // type of `gameType`, from "Levels/" or "CnLevels/" (ChessMapLoader).
    static ChessMapRecord LoadChessMapData(std::uint32_t index, std::uint32_t smallID,
                                           GameType gameType);

    // A copy of `original` attached to `parent` (when given), at local
    // position zero, no rotation and scale one; its T, added when missing.
    template <class T>
    static T* InstantiateObject(const platform::Object* original, platform::Object* parent);

    // None for no template. With a parent the copy takes the parent's
    // drawing layer, local position zero, no rotation and the template's
    // local scale; without one it is returned as made.
    static platform::Object* Instantiate(const platform::Object* original,
                                         platform::Object* parent);

private:
    // The copy under `parent`, or as a root of the application's scene.
    static platform::Object* Place(const platform::Object& original, platform::Object* parent);
};

template <class T>
T* CommonFunction::InstantiateObject(const platform::Object* original, platform::Object* parent) {
    if (original == nullptr) {
        return nullptr;
    }
    platform::Object* copy = Place(*original, parent);
    if (copy == nullptr) {
        return nullptr;
    }
    platform::Transform& transform = copy->GetTransform();
    transform.SetLocalPosition(platform::Vector3{});
    transform.SetLocalRotation(0.0F);
    transform.SetLocalScale(platform::Vector3{1.0F, 1.0F, 1.0F});
    if (T* existing = copy->GetComponent<T>()) {
        return existing;
    }
    return copy->AddComponent<T>();
}

}  // namespace qipan
