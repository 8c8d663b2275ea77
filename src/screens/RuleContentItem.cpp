/*
 * Fills one rule page and lays it out. SetData binds the controls through Init, stores the row,
 * sets title and pictures, and ends in Arrange, which reads the sprites back from the images to
 * work out their heights. The page's width and sprites therefore have to be in place before
 * Arrange runs. A missing control is skipped, so a page with gaps still shows what it has.
 */
#include "screens/RuleContentItem.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"

namespace qipan {

namespace {

// Height over width of a sprite; 1 without one.
float Aspect(const platform::Image* image) {
    const auto& sprite = image != nullptr ? image->GetSprite() : nullptr;
    // A sprite of zero width would divide by zero, so it counts as square, like no sprite at all.
    if (sprite == nullptr || sprite->rect.width <= 0) {
        return 1.0F;
    }
    return static_cast<float>(sprite->rect.height) / static_cast<float>(sprite->rect.width);
}

}  // namespace

void RuleContentItem::Init() {
    if (bound_) {
        return;
    }
    // Set before the lookups, so a control the page lacks is not searched for again. The copy
    // constructor passes on only the base, so a copied item starts unbound and finds its own
    // controls.
    bound_ = true;
    const platform::Object& page = GetObject();
    if (platform::Object* word = page.Find("WordRule")) {
        Img_WordRule = word->GetComponent<platform::Image>();
    }
    if (platform::Object* board = page.Find("Chessboard")) {
        Img_Chessboard = board->GetComponent<platform::Image>();
    }
    if (platform::Object* title = page.Find("ContentTitleBG/ContentTitle")) {
        Txt_ContentTitle = title->GetComponent<platform::Text>();
    }
}

void RuleContentItem::SetData(const std::string& title, std::shared_ptr<const RuleData> data,
                              std::shared_ptr<const platform::Sprite> word,
                              std::shared_ptr<const platform::Sprite> board, float boardScale,
                              float width) {
    Init();
    Data = std::move(data);
    preferredWidth = width;
    if (platform::RectTransform* rect = GetObject().GetRectTransform()) {
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    }
    if (platform::Text* text = Txt_ContentTitle.Get()) {
        text->SetText(title);
    }
    if (platform::Image* image = Img_WordRule.Get()) {
        image->SetSprite(std::move(word));
        // An image without a sprite is switched off. The check asks the image because the
        // parameter has just been moved from.
        image->SetEnabled(image->GetSprite() != nullptr);
    }
    if (platform::Image* image = Img_Chessboard.Get()) {
        image->SetSprite(std::move(board));
        image->SetEnabled(image->GetSprite() != nullptr);
    }
    Arrange(boardScale);
}

void RuleContentItem::Arrange(float boardScale) {
    platform::Image* word = Img_WordRule.Get();
    platform::Image* board = Img_Chessboard.Get();
    const platform::RectTransform* pageRect = GetObject().GetRectTransform();
    if (word == nullptr || board == nullptr || pageRect == nullptr) {
        return;
    }
    const float room = pageRect->Size().y - kTop - kBottom;
    // Without a text picture the height has to be 0 here, since Aspect's fallback of 1 would
    // reserve 640.
    const float wordHeight = word->GetSprite() != nullptr ? kTextWidth * Aspect(word) : 0.0F;
    const float boardHeight = kBoardWidth * Aspect(board);
    float scale = boardScale;
    if (boardHeight * scale + kGap + wordHeight > room && boardHeight > 0.0F) {
        // With room 830, a square board (480 high), a text 320 high and scale 1.2, 576 + 24 + 320
        // = 920 does not fit, so the scale becomes (830 - 24 - 320) / 480 = 1.0125. It is held at
        // 0.4 or more, also when the room left is negative.
        scale = std::max(0.4F, (room - kGap - wordHeight) / boardHeight);
    }
    // Both hang from the top of the page, board first, centred across.
    if (platform::RectTransform* rect = board->GetObject().GetRectTransform()) {
        rect->SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
        rect->SetPivot({0.5F, 1.0F});
        rect->SetSizeDelta({kBoardWidth, boardHeight});
        rect->SetAnchoredPosition({0.0F, -kTop});
    }
    // The size above stays unscaled and the scale is applied here. With the pivot on the top edge
    // the board shrinks upwards, so the text below starts at boardHeight * scale.
    board->GetObject().GetTransform().SetLocalScale({scale, scale, 1.0F});
    if (platform::RectTransform* rect = word->GetObject().GetRectTransform()) {
        rect->SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
        rect->SetPivot({0.5F, 1.0F});
        rect->SetSizeDelta({kTextWidth, wordHeight});
        rect->SetAnchoredPosition({0.0F, -kTop - boardHeight * scale - kGap});
    }
}

}  // namespace qipan
