#include "screens/GameUILayout.h"

#include <algorithm>
#include <vector>

#include "board/GameDrawManager.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"

namespace qipan {

namespace {

// Sizes and gaps in canvas units.
constexpr float kTitleHeight = 56.0F;
constexpr float kSidesHeight = 100.0F;
constexpr float kRowHeight = 112.0F;
// The band under the Chinese chess board is narrow: smaller parts there.
constexpr float kChessTitleHeight = 46.0F;
constexpr float kChessSidesHeight = 92.0F;
constexpr float kChessRowHeight = 104.0F;
// Under each side's card, the tray of the pieces it has taken.
constexpr float kChessTrayHeight = 54.0F;
constexpr float kRowWidth = 650.0F;
constexpr float kTitleWidth = 560.0F;
constexpr float kButtonGap = 34.0F;
constexpr float kBannerWidth = 380.0F;
constexpr float kBannerHeight = 120.0F;
// The least room between the board's edge and the parts beside it.
constexpr float kBoardGap = 14.0F;

platform::Rect WorldRectOf(const platform::Object* object) {
    const platform::RectTransform* rect = object != nullptr ? object->GetRectTransform() : nullptr;
    return rect != nullptr ? rect->WorldRect() : platform::Rect{};
}

// Places the part `path` of `parent` with its middle at world height `y`,
// `height` canvas units tall and `width` wide, centred across the parent.
class Placer {
public:
    explicit Placer(platform::Object& centre) : centre_(centre) {
        const float scale = centre.GetTransform().LossyScale().y;
        sy_ = scale != 0.0F ? scale : 1.0F;
        middle_ = WorldRectOf(&centre).Center().y;
    }
    // World units per canvas unit.
    float Unit() const { return sy_; }
    void Place(const char* path, float y, float width, float height) const {
        platform::Object* part = centre_.Find(path);
        platform::RectTransform* rect = part != nullptr ? part->GetRectTransform() : nullptr;
        if (rect == nullptr) {
            return;
        }
        rect->SetAnchorMin({0.5F, 0.5F});
        rect->SetAnchorMax({0.5F, 0.5F});
        rect->SetPivot({0.5F, 0.5F});
        rect->SetSizeDelta({width, height});
        rect->SetAnchoredPosition({0.0F, (y - middle_) / sy_});
    }

private:
    platform::Object& centre_;
    float sy_ = 1.0F;
    float middle_ = 0.0F;
};

}  // namespace

void GameUILayout::Arrange(platform::Object& root, bool stones) {
    platform::Object* centre = root.Find("CenterSize");
    GameDrawManager* board = GameDrawManager::Instance();
    if (centre == nullptr || board == nullptr || root.GetRectTransform() == nullptr) {
        return;
    }
    // The board picture; its frame (the shadow under it) may reach lower.
    platform::Object* picture = board->ChessesBGChild.Get();
    if (picture == nullptr) {
        picture = board->ChessesBG.Get();
    }
    const platform::Rect boardRect = WorldRectOf(picture);
    const platform::Rect screen = WorldRectOf(&root);
    const platform::Rect topBar = WorldRectOf(root.Find("TopBtn"));
    if (boardRect.height <= 0.0F || screen.height <= 0.0F) {
        return;
    }
    const Placer placer(*centre);
    const float u = placer.Unit();
    const float boardTop = boardRect.YMax();
    const float boardBottom = boardRect.y;
    const float screenBottom = screen.y;
    const float barBottom = topBar.height > 0.0F ? topBar.y : screen.YMax();
    // The start and check banners lie over the board's middle in both games
    // (the river in Chinese chess); the start banner leaves at the first
    // press on the board, so the first stones in the middle stay in sight.
    const Placer screenPlacer(root);
    const float bannerY = boardRect.Center().y;
    screenPlacer.Place("Start", bannerY, kBannerWidth, kBannerHeight);
    screenPlacer.Place("Check", bannerY, kBannerWidth, kBannerHeight);
    if (!stones) {
        // Title, sides and buttons stacked in the band under the board; the
        // spare room goes mostly around the buttons.
        const float fixed =
            (kChessTitleHeight + kChessSidesHeight + kChessTrayHeight + kChessRowHeight) * u;
        const float spare = std::max(0.0F, boardBottom - screenBottom - fixed);
        float y = boardBottom - spare * 0.12F;
        placer.Place("TitleBG", y - kChessTitleHeight * u * 0.5F, kTitleWidth, kChessTitleHeight);
        y -= kChessTitleHeight * u + spare * 0.08F;
        placer.Place("Top", y - kChessSidesHeight * u * 0.5F, kRowWidth, kChessSidesHeight);
        y -= (kChessSidesHeight + kChessTrayHeight) * u + spare * 0.32F;
        placer.Place("Bottom", y - kChessRowHeight * u * 0.5F, kRowWidth, kChessRowHeight);
        return;
    }
    // Gomoku: the sides just above the board, the title between them and the
    // top bar, the button row in the middle of the band below the board.
    const float sides = boardTop + (kBoardGap + kSidesHeight * 0.5F) * u;
    placer.Place("Top", sides, kRowWidth, kSidesHeight);
    const float sidesTop = sides + kSidesHeight * 0.5F * u;
    const float title = std::max(sidesTop + kTitleHeight * 0.5F * u, (barBottom + sidesTop) * 0.5F);
    placer.Place("TitleBG", title, kTitleWidth, kTitleHeight);
    const float row = std::min(boardBottom - (kBoardGap + kRowHeight * 0.5F) * u,
                               (boardBottom + screenBottom) * 0.5F + kRowHeight * 0.1F * u);
    placer.Place("Bottom", row, kRowWidth, kRowHeight);
}

void GameUILayout::ArrangeRow(platform::Object* row) {
    if (row == nullptr) {
        return;
    }
    std::vector<platform::RectTransform*> shown;
    float total = 0.0F;
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
        platform::Object* child = row->Child(i);
        platform::RectTransform* rect = child != nullptr ? child->GetRectTransform() : nullptr;
        if (rect != nullptr && child->ActiveSelf()) {
            shown.push_back(rect);
            total += rect->SizeDelta().x;
        }
    }
    if (shown.empty()) {
        return;
    }
    total += kButtonGap * static_cast<float>(shown.size() - 1);
    float x = -total * 0.5F;
    for (platform::RectTransform* rect : shown) {
        const float width = rect->SizeDelta().x;
        rect->SetAnchoredPosition({x + width * 0.5F, rect->AnchoredPosition().y});
        x += width + kButtonGap;
    }
}

}  // namespace qipan
