/*
 * Writes move numbers on stones through BoardPreview::SetNumber and lays out edge labels from the
 * positions stored in the board's cells. The drawing methods take their on or off state as an
 * argument and do not read the stored switches themselves. Labels are found by name under one
 * holder, so a later call moves and rewrites those already there instead of adding more.
 */
#include "board/BoardMarks.h"

#include <cmath>
#include <string>

#include "app/frame/GameData.h"
#include "board/BoardPreview.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace qipan {

namespace {

constexpr const char* kHolder = "Coordinates";
// How far out from the edge points the labels stand, in point pitches.
constexpr float kOutside = 0.62F;
// Font size as a share of the pitch, cut to a whole number: a pitch of 60 gives 25.
constexpr float kFontPerPitch = 0.42F;

// Only a stored 1 counts as on; a key never stored, or no player data, reads as off.
bool Switch(std::string_view key) {
    PlayerData* data = PlayerData::Instance();
    return data != nullptr && data->Store().GetInt(key, 0) == 1;
}

// Sets the fixed look only when the label is first made; position, size and text come from the
// caller each time.
platform::Object* Label(platform::Object& holder, const std::string& name) {
    if (platform::Object* found = holder.Find(name)) {
        return found;
    }
    platform::Object* label = holder.CreateChild(name);
    label->AddComponent<platform::RectTransform>();
    auto* text = label->AddComponent<platform::Text>();
    text->SetAlignment(platform::TextAnchor::MiddleCenter);
    text->SetColor(platform::Color{0.36F, 0.27F, 0.18F, 1.0F});
    // Keeps the label from catching pointer hits meant for what lies under it.
    text->SetRaycastTarget(false);
    return label;
}

}  // namespace

bool BoardMarks::StoneNumbersOn() {
    return Switch(PrefKeys::kStoneNumbers);
}

bool BoardMarks::CoordinatesOn() {
    return Switch(PrefKeys::kBoardCoordinates);
}

void BoardMarks::NumberStones(const std::vector<platform::WeakRef<LevelTile>>& placed,
                              std::size_t layout, bool on) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const LevelTile* cell = placed[i].Get();
        BlockTile* stone = cell != nullptr ? cell->mBlockTile.Get() : nullptr;
        if (stone != nullptr) {
            // Testing i against layout first keeps the unsigned subtraction from wrapping. With
            // layout 3, index 2 gets 0 (no number), index 3 gets 1 and index 5 gets 3. An entry
            // without a stone still uses up its number.
            const auto number = static_cast<std::int32_t>(on && i >= layout ? i - layout + 1 : 0);
            BoardPreview::SetNumber(stone->GetObject(), number, i + 1 == placed.size());
        }
    }
}

void BoardMarks::ShowCoordinates(GameDrawManager& board, bool on) {
    GameData* data = GameData::Instance();
    platform::Object* layer = data != nullptr ? data->MapBgParent.Get() : nullptr;
    if (layer == nullptr) {
        return;
    }
    platform::Object* holder = layer->Find(kHolder);
    // Hiding needs no geometry, and a holder that was never made is not created just to be hidden.
    if (!on) {
        if (holder != nullptr) {
            holder->SetActive(false);
        }
        return;
    }
    const std::int32_t columns = board.levelHorizontalNum;
    const std::int32_t rows = board.levelVerticalNum;
    // Row indexes grow downwards, so rows - 1 is the bottom row and this is the lower left cell.
    const LevelTile* corner = board.GetLevelTileByIndex(platform::Vector2Int{0, rows - 1});
    const LevelTile* right = board.GetLevelTileByIndex(platform::Vector2Int{1, rows - 1});
    const LevelTile* above = board.GetLevelTileByIndex(platform::Vector2Int{0, rows - 2});
    // A pitch can only be measured between neighbours, so a smaller board leaves the labels as
    // they are.
    if (columns < 2 || rows < 2 || corner == nullptr || right == nullptr || above == nullptr) {
        return;
    }
    if (holder == nullptr) {
        holder = layer->CreateChild(kHolder);
    }
    holder->SetActive(true);
    // Signed steps between neighbouring cells: subtracting them from an edge cell always leads off
    // the board, whichever way the axes run. With a pitch of 50 a label stands 31 units outside.
    const platform::Vector3 across = right->mMapData.pos - corner->mMapData.pos;
    const platform::Vector3 up = above->mMapData.pos - corner->mMapData.pos;
    // The fallback of 1 keeps the label size above zero when both cells share an x.
    const float pitch = across.x != 0.0F ? std::abs(across.x) : 1.0F;
    const auto place = [&](platform::Object& label, platform::Vector3 at, std::string text) {
        label.GetTransform().SetLocalPosition(at);
        if (platform::RectTransform* rect = label.GetRectTransform()) {
            rect->SetSizeDelta({pitch, pitch});
        }
        if (auto* shown = label.GetComponent<platform::Text>()) {
            shown->SetText(std::move(text));
            shown->SetFontSize(static_cast<int>(pitch * kFontPerPitch));
        }
        label.SetActive(true);
    };
    for (std::int32_t x = 0; x < columns; ++x) {
        const LevelTile* cell = board.GetLevelTileByIndex(platform::Vector2Int{x, rows - 1});
        if (cell != nullptr) {
            // Column 0 gives A and column 14 gives O; the result is a letter for up to 26 columns.
            place(*Label(*holder, "Column" + std::to_string(x)), cell->mMapData.pos - up * kOutside,
                  std::string(1, static_cast<char>('A' + x)));
        }
    }
    for (std::int32_t y = 0; y < rows; ++y) {
        const LevelTile* cell = board.GetLevelTileByIndex(platform::Vector2Int{0, y});
        if (cell != nullptr) {
            // Counts against the row index: with 15 rows, y 0 is labelled 15 and y 14 is labelled
            // 1.
            place(*Label(*holder, "Row" + std::to_string(y)),
                  cell->mMapData.pos - across * kOutside, std::to_string(rows - y));
        }
    }
}

}  // namespace qipan
