#include "widgets/ThinkingSign.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TweenRunner.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"

namespace qipan {

namespace {

// The badge stands just above the card, clear of its turn frame, towards
// the card's outer end, where the side's piece or stone is drawn: it reads
// as that side speaking.
constexpr float kAlongCard = 0.24F;
constexpr float kAboveEdge = 10.0F;
// The lit dot and the two waiting ones, a thin space before each.
constexpr const char* kLit = "\xE2\x80\x89<color=#fffaf1ff>\xE2\x80\xA2</color>";
constexpr const char* kDim = "\xE2\x80\x89<color=#fffaf14d>\xE2\x80\xA2</color>";

double Now(const platform::Object& object) {
    const platform::Scene* scene = object.GetScene();
    return scene != nullptr ? scene->GetClock().Time() : 0.0;
}

}  // namespace

void ThinkingSign::Setup(platform::Object* badge, platform::Text* text, platform::Object* leftCard,
                         platform::Object* rightCard, Source source) {
    badge_ = platform::WeakRef<platform::Object>(badge);
    text_ = platform::WeakRef<platform::Text>(text);
    left_ = platform::WeakRef<platform::Object>(leftCard);
    right_ = platform::WeakRef<platform::Object>(rightCard);
    source_ = std::move(source);
    card_ = Card::None;
    if (badge != nullptr) {
        badge->SetActive(false);
    }
}

void ThinkingSign::SetWord(std::string word) {
    word_ = std::move(word);
    dot_ = -1;  // drawn again at the next update
}

bool ThinkingSign::Shown() const {
    const platform::Object* badge = badge_.Get();
    return badge != nullptr && badge->ActiveSelf();
}

void ThinkingSign::Update() {
    platform::Object* badge = badge_.Get();
    if (badge == nullptr) {
        return;
    }
    const Card card = source_ ? source_() : Card::None;
    if (card != card_) {
        card_ = card;
        if (card == Card::None) {
            if (platform::Scene* scene = badge->GetScene()) {
                scene->Tweens().KillTarget(*badge);
            }
            badge->GetTransform().SetLocalScale(platform::Vector3::One());
            badge->SetActive(false);
            return;
        }
        Place(card);
        badge->SetActive(true);
        shownSince_ = Now(*badge);
        dot_ = -1;
    }
    if (card_ == Card::None) {
        return;
    }
    const double shown = Now(*badge) - shownSince_;
    Light(static_cast<int>(std::floor(shown / kDotSeconds)) % 3);
}

void ThinkingSign::Place(Card card) {
    platform::Object* badge = badge_.Get();
    const platform::Object* owner = (card == Card::Left ? left_ : right_).Get();
    platform::RectTransform* rect = badge != nullptr ? badge->GetRectTransform() : nullptr;
    const platform::RectTransform* cardRect =
        owner != nullptr ? owner->GetRectTransform() : nullptr;
    if (rect == nullptr || cardRect == nullptr) {
        return;
    }
    // The cards and the badge share a parent and centre anchors.
    const platform::Vector2 centre = cardRect->AnchoredPosition();
    const platform::Vector2 size = cardRect->SizeDelta();
    const float outward = card == Card::Left ? -1.0F : 1.0F;
    rect->SetAnchoredPosition({centre.x + outward * size.x * kAlongCard,
                               centre.y + (size.y + rect->SizeDelta().y) * 0.5F + kAboveEdge});
}

void ThinkingSign::Light(int dot) {
    platform::Text* text = text_.Get();
    if (dot == dot_ || text == nullptr) {
        return;
    }
    dot_ = dot;
    drawn_ = word_;
    for (int i = 0; i < 3; ++i) {
        drawn_ += i == dot ? kLit : kDim;
    }
    text->SetRichText(true);
    text->SetText(drawn_);
}

void ThinkingSign::Pulse() {
    platform::Object* badge = badge_.Get();
    platform::Scene* scene = badge != nullptr ? badge->GetScene() : nullptr;
    if (scene == nullptr || !Shown()) {
        return;
    }
    platform::TweenRunner& tweens = scene->Tweens();
    tweens.KillTarget(*badge);
    platform::Transform& transform = badge->GetTransform();
    transform.SetLocalScale(platform::Vector3::One());
    platform::WeakRef<platform::Object> ref(badge);
    tweens.Scale(transform, platform::Vector3{kPulseScale, kPulseScale, 1.0F}, kPulseSeconds * 0.5F)
        .SetEase(platform::Ease::OutQuad)
        .OnComplete([ref] {
            platform::Object* b = ref.Get();
            platform::Scene* s = b != nullptr ? b->GetScene() : nullptr;
            if (s != nullptr) {
                s->Tweens()
                    .Scale(b->GetTransform(), platform::Vector3::One(), kPulseSeconds)
                    .SetEase(platform::Ease::InOutQuad);
            }
        });
}

}  // namespace qipan
