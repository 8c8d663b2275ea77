// RuleContentItem: one page of the rules screen: the rule's title, its
// illustration board and its text (a picture). The page is as wide as it
// is told; the board is scaled uniformly by the board view's default scale
// and, when board and text would not fit the page's height together, by
// less, so the text is never cut. The pictures keep their proportions.
// Ownership: a component of the page object; the controls are weak
// references found below it.
#pragma once

#include <memory>
#include <string>

#include "Config/RuleData.h"
#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan {

class RuleContentItem : public platform::Cloneable<RuleContentItem> {
public:
    // Room kept under the title for the board and the text, and between them.
    static constexpr float kTop = 150.0F;
    static constexpr float kBottom = 20.0F;
    static constexpr float kGap = 24.0F;
    static constexpr float kBoardWidth = 480.0F;
    static constexpr float kTextWidth = 640.0F;

    RuleContentItem() = default;
    RuleContentItem(const RuleContentItem& other) : platform::Cloneable<RuleContentItem>(other) {}

    void Init();
    // `word` and `board` may be none: their pictures are left empty.
    void SetData(const std::string& title, std::shared_ptr<const RuleData> data,
                 std::shared_ptr<const platform::Sprite> word,
                 std::shared_ptr<const platform::Sprite> board, float boardScale, float width);

    platform::WeakRef<platform::Image> Img_WordRule;
    platform::WeakRef<platform::Image> Img_Chessboard;
    platform::WeakRef<platform::Text> Txt_ContentTitle;
    float preferredWidth = 0.0F;
    std::shared_ptr<const RuleData> Data;

private:
    void Arrange(float boardScale);

    bool bound_ = false;
};

}  // namespace qipan
