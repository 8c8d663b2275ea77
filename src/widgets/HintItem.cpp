/*
 * Takes a hint card through its rounds of showing and hiding. SetInfo fills the parts, makes them
 * transparent, starts the fade-in and notes the time; Update compares that time with the scene
 * clock and calls EndAnimation, which fades and floats the card away. HideNow cuts a round short.
 * The flags steer this: isUsed lets Update end the round, and isEnd keeps a second ending from
 * starting until SetInfo clears it.
 */
#include "widgets/HintItem.h"

#include <algorithm>

#include "media/ResourceManager.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/TweenRunner.h"
#include "platform/time/Clock.h"
#include "platform/ui/Fade.h"

namespace qipan {

namespace {

// Gives an empty reference when the child or its component is missing, so a template may lack a
// part; the code using the parts tests them for null.
template <class T>
platform::WeakRef<T> Part(platform::Object& root, std::string_view path) {
    platform::Object* object = root.Find(path);
    return platform::WeakRef<T>(object != nullptr ? object->GetComponent<T>() : nullptr);
}

// Card widths in canvas units: the widest the template allows and the
// narrowest that still reads as a card.
constexpr float kMaxCardWidth = 660.0F;
constexpr float kMinCardWidth = 300.0F;
// Room left and right of the text inside the card.
constexpr float kCardPadding = 96.0F;

// A close guess of how wide `text` sets at `fontSize`: Chinese characters
// are one em, other characters about half of one. The text still fits
// itself (best fit) when the guess is short.
float GuessWidth(const std::string& text, int fontSize) {
    // The width is summed in ems and scaled at the end: four Chinese characters at size 40 give 4
    // * 40 = 160, four Latin letters 4 * 0.52 * 40 = 83.2.
    float ems = 0.0F;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length, and characters of three or four
        // bytes count as full width. A character cut off at the end of the text only moves i past
        // the size, which ends the loop.
        const std::size_t length = lead < 0x80U ? 1 : lead < 0xE0U ? 2 : lead < 0xF0U ? 3 : 4;
        ems += length >= 3 ? 1.0F : 0.52F;
        i += length;
    }
    return ems * static_cast<float>(fontSize);
}

}  // namespace

void HintItem::Bind() {
    // The parts are looked up once. SetInfo and HideNow both call this first, so either may be the
    // first call on a new item.
    if (bound_) {
        return;
    }
    bound_ = true;
    platform::Object& root = GetObject();
    Img_BG = Part<platform::Image>(root, "BG");
    Txt_info = Part<platform::Text>(root, "Info");
    Img_ItemIcon = Part<platform::Image>(root, "Icon");
    Txt_info2 = Part<platform::Text>(root, "Info2");
}

double HintItem::Now() const {
    platform::Scene* scene = GetObject().GetScene();
    // Without a scene the time is 0, so a hint set up there never reaches its display limit in
    // Update.
    return scene != nullptr ? scene->GetClock().Time() : 0.0;
}

bool HintItem::IconVisible() const {
    platform::Image* icon = Img_ItemIcon.Get();
    return icon != nullptr && icon->GetObject().ActiveSelf();
}

// Sets only the local x of the info text and leaves the item's own position and active state
// alone. An item that has floated away is inactive and 200 units higher, so the caller restores
// both before reusing it. With an empty iconName, info2 is ignored.
void HintItem::SetInfo(const std::string& info, const std::string& iconName,
                       const std::string& info2, HideCallBack callback) {
    Bind();
    float width = 0.0F;
    if (platform::Text* text = Txt_info.Get()) {
        text->SetText(info);
        text->SetAlpha(0.0F);
    }
    platform::Image* icon = Img_ItemIcon.Get();
    platform::Text* second = Txt_info2.Get();
    if (iconName.empty()) {
        if (icon != nullptr) {
            icon->GetObject().SetActive(false);
        }
        // No picture, no second text: nothing of an earlier hint stays.
        if (second != nullptr) {
            second->SetText({});
        }
    } else {
        if (icon != nullptr) {
            icon->GetObject().SetActive(true);
            ResourceManager* resources = ResourceManager::Instance();
            auto sprite = resources != nullptr ? resources->LoadSprite(iconName) : nullptr;
            // A sprite that could not be loaded is set as null, and the icon then keeps its
            // earlier size, which still counts in the width below.
            icon->SetSprite(sprite);
            icon->SetColor(platform::Color{1.0F, 1.0F, 1.0F, 0.0F});
            if (auto* rect = icon->GetObject().GetRectTransform(); rect != nullptr) {
                if (sprite != nullptr) {
                    rect->SetSize({static_cast<float>(sprite->rect.width),
                                   static_cast<float>(sprite->rect.height)});
                }
                width = rect->Size().x;
            }
        }
        if (second != nullptr) {
            second->SetText(info2);
            if (!info2.empty()) {
                second->SetAlpha(0.0F);
                if (auto* rect = second->GetObject().GetRectTransform()) {
                    width += rect->Size().x;
                }
            }
        }
    }
    FitCard(info, iconName.empty());
    if (platform::Text* text = Txt_info.Get()) {
        platform::Transform& transform = text->GetObject().GetTransform();
        platform::Vector3 position = transform.LocalPosition();
        // Moves the text left by half the width of icon and second text together: 80 and 120 give
        // -100. Without a picture the width is 0 and the text returns to x = 0, which clears the
        // shift of an earlier hint.
        position.x = -width / 2.0F;
        transform.SetLocalPosition(position);
    }
    if (platform::Image* bg = Img_BG.Get()) {
        bg->SetColor(platform::Color{1.0F, 1.0F, 1.0F, 0.0F});
    }
    hideCallBack = std::move(callback);
    // The display time counts from here, so the 0.1 s fade-in is part of the 2 s.
    currentTime = Now();
    isUsed = true;
    isEnd = false;

    platform::Scene* scene = GetObject().GetScene();
    // Without a scene there is no tween runner, so the parts stay at the zero alpha set above.
    if (scene == nullptr) {
        return;
    }
    platform::TweenRunner& tweens = scene->Tweens();
    // Stops a tween still running on the item itself, such as the float of an earlier round,
    // before the new round begins.
    tweens.KillTarget(GetObject());
    for (platform::Graphic* graphic : {static_cast<platform::Graphic*>(Img_BG.Get()),
                                       static_cast<platform::Graphic*>(Txt_info.Get())}) {
        if (graphic != nullptr) {
            platform::Fade(tweens, *graphic, 1.0F, inAniTime);
        }
    }
    // An empty second text was not made transparent above and has nothing to fade in.
    if (second != nullptr && !second->GetText().empty()) {
        platform::Fade(tweens, *second, 1.0F, inAniTime);
    }
    if (IconVisible()) {
        platform::Fade(tweens, *icon, 1.0F, inAniTime);
    }
}

void HintItem::FitCard(const std::string& info, bool textOnly) {
    platform::RectTransform* card = GetObject().GetRectTransform();
    platform::Text* text = Txt_info.Get();
    platform::RectTransform* line =
        text != nullptr ? text->GetObject().GetRectTransform() : nullptr;
    if (card == nullptr || line == nullptr) {
        return;
    }
    // With best fit the largest allowed size is used, so the guess is made for the text before any
    // shrinking.
    const int size = text->BestFit() ? text->BestFitMaxSize() : text->FontSize();
    // Ten Chinese characters at size 40 give 400 + 96 = 496. Four give 256 and are raised to 300;
    // twenty give 896 and are cut to 660, where best fit has to shrink the text.
    const float width =
        textOnly ? std::clamp(GuessWidth(info, size) + kCardPadding, kMinCardWidth, kMaxCardWidth)
                 : kMaxCardWidth;
    card->SetSizeDelta({width, card->SizeDelta().y});
    // The text gets 57.6 units less than the card, so a card of 496 leaves 438.4 for the line.
    // Heights stay as they were.
    line->SetSizeDelta({width - kCardPadding * 0.6F, line->SizeDelta().y});
}

// Does not call the hide callback. As isEnd is set, a later EndAnimation does nothing until the
// next SetInfo.
void HintItem::HideNow() {
    Bind();
    isUsed = false;
    isEnd = true;
    if (platform::Scene* scene = GetObject().GetScene()) {
        platform::TweenRunner& tweens = scene->Tweens();
        tweens.KillTarget(GetObject());
        // The fades run on the part objects, so stopping the tweens of the item alone would leave
        // them running.
        for (const platform::Component* part :
             {static_cast<const platform::Component*>(Img_BG.Get()),
              static_cast<const platform::Component*>(Txt_info.Get()),
              static_cast<const platform::Component*>(Img_ItemIcon.Get()),
              static_cast<const platform::Component*>(Txt_info2.Get())}) {
            if (part != nullptr) {
                tweens.KillTarget(part->GetObject());
            }
        }
    }
    GetObject().SetActive(false);
}

// The callback is taken by value, so it stays alive while it runs even if it calls SetInfo on the
// item, which replaces hideCallBack.
void HintItem::EndAnimation(HideCallBack callback) {
    if (isEnd) {
        // Already floating away: its completion hands the item over once.
        return;
    }
    // Both flags change before any tween starts, so the updates during the 0.3 s fade-out do not
    // end the hint again.
    isUsed = false;
    isEnd = true;
    platform::Scene* scene = GetObject().GetScene();
    // With no scene to animate in, the item is hidden and handed over at once, in the same order
    // as after the float.
    if (scene == nullptr) {
        GetObject().SetActive(false);
        if (callback) {
            callback(*this);
        }
        return;
    }
    platform::TweenRunner& tweens = scene->Tweens();
    for (platform::Graphic* graphic : {static_cast<platform::Graphic*>(Img_BG.Get()),
                                       static_cast<platform::Graphic*>(Txt_info.Get())}) {
        if (graphic != nullptr) {
            platform::Fade(tweens, *graphic, 0.0F, outAniTime);
        }
    }
    if (platform::Text* second = Txt_info2.Get(); second != nullptr && !second->GetText().empty()) {
        platform::Fade(tweens, *second, 0.0F, outAniTime);
    }
    if (IconVisible()) {
        platform::Fade(tweens, *Img_ItemIcon.Get(), 0.0F, outAniTime);
    }
    platform::Transform& transform = GetObject().GetTransform();
    platform::Vector3 to = transform.LocalPosition();
    to.y += kFloatDistance;
    // The item can be destroyed during the float. The weak reference then gives null, and the
    // callback is dropped with it.
    platform::WeakRef<HintItem> self(this);
    tweens.MoveLocal(transform, to, outAniTime)
        .SetEase(platform::Ease::Linear)
        .OnComplete([self, callback = std::move(callback)] {
            HintItem* item = self.Get();
            if (item == nullptr) {
                return;
            }
            // Hidden first, so the callback may activate the item again for a new hint.
            item->GetObject().SetActive(false);
            if (callback) {
                callback(*item);
            }
        });
}

void HintItem::Update() {
    if (isUsed && Now() - currentTime >= MAX_DISPLAY_TIME) {
        EndAnimation(hideCallBack);
    }
}

}  // namespace qipan
