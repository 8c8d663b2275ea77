// MenuTopBar: the sliding top bar of the two game menus. Its home position
// is read once, after the 30-unit top shift; a show slides it to (308, home
// y) over 1 s, a close to (-20, -home y) over 1 s.
#pragma once

#include "platform/core/RectTransform.h"
#include "platform/core/TweenRunner.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class MenuTopBar {
public:
    void Bind(platform::RectTransform* bar);
    void SlideIn();
    void SlideOut();
    platform::Vector2 Home() const { return home_; }

private:
    void Slide(platform::Vector2 to);

    platform::WeakRef<platform::RectTransform> bar_;
    platform::Vector2 home_;
    platform::TweenHandle tween_;
};

}  // namespace qipan
