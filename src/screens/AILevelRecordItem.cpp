/*
 * Fills one row of the records screen from a level's figures. The first call of SetData or of an
 * accessor runs Bind, which looks up the row's controls by path and remembers the texts' colours;
 * later calls work from these cached weak references. SetData then recolours the row, places the
 * title and writes the figures, passing over a control that was not found.
 */
#include "screens/AILevelRecordItem.h"

#include <string>

#include "media/CommonFunction.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace qipan {

namespace {

// Indexed by Slot, so the order must follow that enum: kWinValue is 4 and kPaths[4] is
// "Result_Win/WinValue". Reordering one without the other puts figures into the wrong texts.
constexpr const char* kPaths[] = {
    "Result_Win",          "Result_Lose",           "Result_Draw",           "TitleBG/Title",
    "Result_Win/WinValue", "Result_Lose/LoseValue", "Result_Draw/DrawValue", "Rate/RateValue",
};

}  // namespace

// bound_, the references and the colours stay at their defaults, so the copy's first Bind searches
// below its own object instead of keeping the source's texts.
AILevelRecordItem::AILevelRecordItem(const AILevelRecordItem& other)
    : platform::Cloneable<AILevelRecordItem>(other),
      ColorBlack(other.ColorBlack),
      ColorBlue(other.ColorBlue),
      TitlePos(other.TitlePos) {}

void AILevelRecordItem::Bind() const {
    if (bound_) {
        return;
    }
    bound_ = true;
    const platform::Object& row = GetObject();
    if (platform::Object* bg = row.Find("TitleBG")) {
        titleBG_ = bg->GetComponent<platform::Image>();
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        platform::Object* object = row.Find(kPaths[slot]);
        platform::Text* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
        texts_[slot] = text;
        if (text != nullptr) {
            // Read before SetData first recolours the row; read later, a total row would pass off
            // ColorBlack as its template colour.
            colours_[slot] = text->GetColor();
        }
    }
}

platform::Text* AILevelRecordItem::At(Slot slot) const {
    Bind();
    return texts_[slot].Get();
}

platform::Image* AILevelRecordItem::TitleBG() const {
    Bind();
    return titleBG_.Get();
}
platform::Text* AILevelRecordItem::Txt_Title() const {
    return At(kTitle);
}
platform::Text* AILevelRecordItem::Txt_WinValue() const {
    return At(kWinValue);
}
platform::Text* AILevelRecordItem::Txt_RateValue() const {
    return At(kRateValue);
}
platform::Text* AILevelRecordItem::Txt_LoseValue() const {
    return At(kLoseValue);
}
platform::Text* AILevelRecordItem::Txt_DrawValue() const {
    return At(kDrawValue);
}

void AILevelRecordItem::SetData(const AILevelDataInfo& info, std::int32_t index) {
    Bind();
    const bool total = index == 0;
    if (platform::Image* bg = titleBG_.Get()) {
        // Switches the image component, not its object, so the title below "TitleBG" is still
        // drawn on the total row.
        bg->SetEnabled(!total);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (platform::Text* text = texts_[slot].Get()) {
            text->SetColor(total ? ColorBlack : colours_[slot]);
        }
    }
    if (platform::Text* title = texts_[kTitle].Get()) {
        title->GetObject().GetTransform().SetLocalPosition(
            total ? platform::Vector3{0.0F, 0.0F, 0.0F} : TitlePos);
        title->SetText(info.name);
    }
    if (platform::Text* text = texts_[kWinValue].Get()) {
        text->SetText(std::to_string(info.win));
    }
    if (platform::Text* text = texts_[kLoseValue].Get()) {
        text->SetText(std::to_string(info.lose));
    }
    if (platform::Text* text = texts_[kDrawValue].Get()) {
        text->SetText(std::to_string(info.draw));
    }
    if (platform::Text* text = texts_[kRateValue].Get()) {
        text->SetText(CommonFunction::WinRateText(info));
    }
}

}  // namespace qipan
