#include "widgets/StarItem.h"

#include "platform/core/Object.h"

namespace qipan {

void StarItem::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    StarTure = platform::WeakRef<platform::Object>(GetObject().Find("Star1"));
    StarFalse = platform::WeakRef<platform::Object>(GetObject().Find("Star0"));
}

void StarItem::SetValue(bool state) {
    Bind();
    if (platform::Object* lit = StarTure.Get()) {
        lit->SetActive(state);
    }
    if (platform::Object* unlit = StarFalse.Get()) {
        unlit->SetActive(!state);
    }
}

}  // namespace qipan
