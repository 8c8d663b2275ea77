/*
 * Grows a character count with the clock and hands it to the Text as its reveal until the visible
 * length is reached. The length is read again on each update, so text replaced during play is
 * still shown to its end.
 */
#include "platform/ui/TextReveal.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"

namespace qipan::platform {

void TextReveal::Play() {
    playing_ = true;
    shown_ = 0.0F;
    if (auto* text = GetObject().GetComponent<Text>()) {
        text->SetReveal(0.0F);
    }
}

void TextReveal::Finish() {
    // Finishing while idle shows the text but runs no listeners. Clearing playing_ first lets a
    // listener call Play.
    const bool was = playing_;
    playing_ = false;
    if (auto* text = GetObject().GetComponent<Text>()) {
        shown_ = static_cast<float>(text->VisibleLength());
        text->SetReveal(-1.0F);
    }
    if (was) {
        onComplete_.Invoke();
    }
}

void TextReveal::OnEnable() {
    if (playOnEnable_) {
        Play();
    }
}

void TextReveal::Update() {
    if (!playing_) {
        return;
    }
    auto* text = GetObject().GetComponent<Text>();
    if (text == nullptr) {
        playing_ = false;
        return;
    }
    shown_ += speed_ * GetObject().GetScene()->GetClock().DeltaTime();
    if (shown_ >= static_cast<float>(text->VisibleLength())) {
        Finish();
        return;
    }
    text->SetReveal(shown_);
}

}  // namespace qipan::platform
