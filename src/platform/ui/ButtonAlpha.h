// ButtonAlpha: dims a control and everything below it while buttons are
// not usable (a result panel is up, the computer is playing): SetUsable
// sets the alpha of every Image and Text on the object and below to 1, or
// to closeRate (0.25 unless set) when not usable.
// Ownership: a component of its object.
#pragma once

#include "platform/core/Component.h"

namespace qipan::platform {

class ButtonAlpha : public Cloneable<ButtonAlpha> {
public:
    ButtonAlpha() = default;
    ButtonAlpha(const ButtonAlpha&) = default;

    float CloseRate() const { return closeRate_; }
    void SetCloseRate(float rate) { closeRate_ = rate; }
    bool Usable() const { return usable_; }
    void SetUsable(bool usable);

private:
    float closeRate_ = 0.25F;
    bool usable_ = true;
};

}  // namespace qipan::platform
