// StoreNotice: tells the player, once each, when the progress store cannot
// keep what the game stores: a floating hint, in the interface language,
// when the store was opened read-only (the data folder cannot be written:
// the progress is shown, nothing is saved) and when a write failed (a full
// disk, a store that cannot be written any more: the game goes on, what was
// stored before stays). It looks at the store once a frame from the first
// frame on which the application state is set.
// Ownership: a component of the root object "Main". Main thread only.
#pragma once

#include <string>

#include "app/frame/EAppLanguage.h"
#include "platform/core/Component.h"

namespace qipan {

class StoreNotice : public platform::Cloneable<StoreNotice> {
public:
    StoreNotice() = default;
    StoreNotice(const StoreNotice& other) = default;

    // The hint texts, in Chinese or English.
    static std::string NotSavedText(EAppLanguage language);
    static std::string WriteFailedText(EAppLanguage language);

protected:
    void Update() override;

private:
    bool toldNotSaved_ = false;
    bool toldWriteFailed_ = false;
};

}  // namespace qipan
