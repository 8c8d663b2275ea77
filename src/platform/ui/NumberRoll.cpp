/*
 * Each frame of a count works the number out afresh from the start value and the elapsed time, so
 * rounding does not build up. Show is the one place that writes shown_, and the next count starts
 * from there.
 */
#include "platform/ui/NumberRoll.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"

namespace qipan::platform {

void NumberRoll::Show(std::int64_t value) {
    shown_ = value;
    auto* text = GetObject().GetComponent<Text>();
    if (text == nullptr) {
        return;
    }
    std::string out = format_;
    const std::string number = std::to_string(value);
    const std::size_t at = out.find("{0}");
    if (at == std::string::npos) {
        // A format without "{0}" is dropped and the bare number shown.
        out = number;
    } else {
        out.replace(at, 3, number);
    }
    text->SetText(std::move(out));
}

void NumberRoll::SetValue(std::int64_t value) {
    counting_ = false;
    target_ = value;
    Show(value);
}

void NumberRoll::SetValue(std::int64_t target, float seconds) {
    if (seconds <= 0.0F) {
        SetValue(target);
        return;
    }
    from_ = shown_;
    target_ = target;
    duration_ = seconds;
    elapsed_ = 0.0;
    counting_ = true;
}

void NumberRoll::Update() {
    if (!counting_) {
        return;
    }
    elapsed_ += GetObject().GetScene()->GetClock().DeltaTime();
    const double t = std::min(1.0, elapsed_ / static_cast<double>(duration_));
    // Halfway through, t = 0.5 gives 0.75, so a count from 0 to 100 shows 75.
    const double eased = 1.0 - (1.0 - t) * (1.0 - t);
    const auto value = from_ + static_cast<std::int64_t>(
                                   std::llround(static_cast<double>(target_ - from_) * eased));
    if (value != shown_) {
        Show(value);
    }
    if (t >= 1.0) {
        // Cleared before the event, so a listener can start another count.
        counting_ = false;
        Show(target_);
        onComplete_.Invoke();
    }
}

}  // namespace qipan::platform
