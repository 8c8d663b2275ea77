// AILevelRecordItem: one row of the records screen: the name of a computer
// level (or of the total), its wins, losses and draws and the win rate. Row
// 0 is the total: it shows no title picture, its labels, title and values
// take ColorBlack and its title stands at the picture's origin; the other
// rows show the picture with the title at TitlePos and keep the template's
// colours (also when the list reuses a total row's object for them).
// ColorBlack, ColorBlue and TitlePos are template settings; ColorBlue is
// kept for the template but not applied.
// Ownership: a component of the row object; its texts are weak references
// found by path below the row when first needed.
#pragma once

#include <array>
#include <cstdint>

#include "data/AILevelDataInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan {

class AILevelRecordItem : public platform::Cloneable<AILevelRecordItem> {
public:
    AILevelRecordItem() = default;
    // A copy takes the settings; its texts are found below the copy.
    AILevelRecordItem(const AILevelRecordItem& other);

    platform::Color ColorBlack = platform::Color::FromBytes(43, 33, 24);
    platform::Color ColorBlue = platform::Color::FromBytes(61, 90, 160);
    platform::Vector3 TitlePos{0.0F, 0.0F, 0.0F};

    void SetData(const AILevelDataInfo& info, std::int32_t index);

    platform::Image* TitleBG() const;
    platform::Text* Txt_Title() const;
    platform::Text* Txt_WinValue() const;
    platform::Text* Txt_RateValue() const;
    platform::Text* Txt_LoseValue() const;
    platform::Text* Txt_DrawValue() const;

private:
    // The coloured texts in a fixed order: the three labels, the title and
    // the four values.
    enum Slot { kWin, kLose, kDraw, kTitle, kWinValue, kLoseValue, kDrawValue, kRateValue, kSlots };
    void Bind() const;
    platform::Text* At(Slot slot) const;

    mutable bool bound_ = false;
    mutable platform::WeakRef<platform::Image> titleBG_;
    mutable std::array<platform::WeakRef<platform::Text>, kSlots> texts_;
    // The template's colours of the texts, read once.
    mutable std::array<platform::Color, kSlots> colours_{};
};

}  // namespace qipan
