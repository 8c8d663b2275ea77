// StoreNotice: tells the player, once each, when the progress store cannot
// keep what the game stores: a floating hint, in the interface language,
// when the store was opened read-only (the data folder cannot be written:
// the progress is shown, nothing is saved) and when a write failed (a full
// disk, a store that cannot be written any more: the game goes on, what was
// stored before stays), and when the saved-game file was found damaged or
// written by a newer version and set aside (string 291 or 292). It looks at the store once a frame
// from the first frame on which the application state is set. Ownership: a component of the root
// object "Main". Main thread only.
#pragma once

#include <cstdint>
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
    // The strings of a saved-game file set aside.
    static constexpr std::uint32_t kSavedGameDamaged = 291;
    static constexpr std::uint32_t kSavedGameNewer = 292;

protected:
    void Update() override;

private:
    bool toldNotSaved_ = false;
    bool toldWriteFailed_ = false;
    bool toldSavedGames_ = false;
};

}  // namespace qipan
