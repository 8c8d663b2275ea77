// GameData: scene settings of the board and the game flow. The defaults are
// the constructor's; a scene may set other values and the references.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/frame/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/graphics/Sprite.h"

namespace qipan {

class GameData : public MonoSingleton<GameData> {
public:
    GameData() = default;
    GameData(const GameData&) = default;

    float RemainWidthScale = 0.1F;   // board geometry margin
    float RemainHeightScale = 0.5F;  // board geometry margin
    std::int32_t GridSize = 100;     // grid step
    std::int32_t MaxGridSize = 100;  // largest grid step
    float AIPutTime = 0.5F;          // seconds before a computer move

    // Board layers.
    platform::WeakRef<platform::Object> MapRoot;
    platform::WeakRef<platform::Object> MapBgParent;
    platform::WeakRef<platform::Object> BlockTileParent;
    // Templates of the cell and the pieces (trees outside the scene, shared
    // with the resource cache). The piece arrays: Gomoku by ChessType value
    // (1 black, 2 white, 3 forbidden marker), Chinese chess by piece code
    // - 8; unused entries are none. BlockTileItem is the array in use.
    using TemplateRef = std::shared_ptr<const platform::Object>;
    using TemplateList = std::vector<TemplateRef>;
    TemplateRef MapBgItem;
    TemplateList BlockTileItem;
    TemplateList gomokuTitleItem;
    TemplateList cnChessTitleItem;

    // Pictures of the screens, set by the scene.
    using SpriteList = std::vector<std::shared_ptr<const platform::Sprite>>;
    SpriteList SpriteAIModelLevel;
    SpriteList SpriteRecordLevel;
    SpriteList SpriteSmallLevelNomal;
    SpriteList SpriteSmallLevelBoss;
    SpriteList SpriteBigLevelNomal;
    SpriteList SpriteBigLevelBG;
};

}  // namespace qipan
