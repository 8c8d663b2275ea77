/*
 * Shows or hides the rating and more-games buttons from what the host SDK and the stored player
 * data report. Either button may be null and is then skipped.
 */
#include "screens/HostButtons.h"

#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "host/InlandSdkTools.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace qipan {

void HostButtons::Show(platform::Button* rate, platform::Button* more) {
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    PlayerData* data = PlayerData::Instance();
    if (rate != nullptr) {
        // The flag defaults to 0, so a player with no stored value, or no player data at all,
        // counts as not yet rewarded.
        const bool rewarded =
            data != nullptr && data->Store().GetInt(PrefKeys::kMarkerCallBack, 0) != 0;
        rate->GetObject().SetActive(sdk != nullptr && sdk->ShowState("showMarket") && !rewarded);
    }
    if (more != nullptr) {
        more->GetObject().SetActive(sdk != nullptr && sdk->GetChannelName() == "oppo");
    }
}

// Does nothing without a host.
void HostButtons::OpenMoreGames() {
    if (InlandSdkTools* sdk = InlandSdkTools::Instance()) {
        sdk->LeisureGameSubject();
    }
}

}  // namespace qipan
