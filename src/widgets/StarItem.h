// StarItem: one star of the settlement screen: the lit star (child "Star1")
// or the unlit one (child "Star0").
// Ownership: a component of the star's object.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace qipan {

namespace platform {
class Object;
}  // namespace platform

class StarItem : public platform::Cloneable<StarItem> {
public:
    StarItem() = default;
    StarItem(const StarItem& other) : platform::Cloneable<StarItem>(other) {}

    void SetValue(bool state);

private:
    void Bind();

    platform::WeakRef<platform::Object> StarTure;
    platform::WeakRef<platform::Object> StarFalse;
    bool bound_ = false;
};

}  // namespace qipan
