// HostButtons: the menus' buttons that only the phone's host fills: the
// rating button (shown while the host offers the store page and the rating
// reward was not given) and the more-games button (only on the "oppo"
// store channel). Without a host both stay hidden.
#pragma once

namespace qipan {

namespace platform {
class Button;
}  // namespace platform

struct HostButtons {
    static void Show(platform::Button* rate, platform::Button* more);
    // The host's more-games page.
    static void OpenMoreGames();
};

}  // namespace qipan
