// NumberRoll: an animated number label. SetValue(target, seconds) counts
// the Text on its object from the number it shows to the target over the
// time (easing out, on the game clock), writing whole numbers through the
// format ("{0}" stands for the number: "{0}%", "x{0}"); SetValue(target)
// shows it at once. onComplete runs when a count ends.
// Ownership: a component of its object.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

namespace qipan::platform {

class NumberRoll : public Cloneable<NumberRoll> {
public:
    NumberRoll() = default;
    NumberRoll(const NumberRoll& other)
        : Cloneable(other), format_(other.format_), shown_(other.shown_), target_(other.target_) {}

    const std::string& Format() const { return format_; }
    void SetFormat(std::string format) { format_ = std::move(format); }

    void SetValue(std::int64_t value);
    void SetValue(std::int64_t target, float seconds);
    // The number shown now and the one counted to.
    std::int64_t Shown() const { return shown_; }
    std::int64_t Target() const { return target_; }
    bool IsCounting() const { return counting_; }

    UiEvent<>& OnComplete() { return onComplete_; }

protected:
    void Update() override;

private:
    void Show(std::int64_t value);

    std::string format_ = "{0}";
    std::int64_t from_ = 0;
    std::int64_t shown_ = 0;
    std::int64_t target_ = 0;
    float duration_ = 0.0F;
    double elapsed_ = 0.0;
    bool counting_ = false;
    UiEvent<> onComplete_;
};

}  // namespace qipan::platform
