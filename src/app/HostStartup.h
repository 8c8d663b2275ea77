// HostStartup: joins the host services to the application: the ad manager
// and the privacy notice take their place in the start-up order (after the
// board's registration), the ad manager learns which screens show and
// hears every screen change, and touches reach its idle clock.
#pragma once

#include "platform/input/PointerInput.h"

namespace qipan {

class Main;

void ConnectHost(Main& main);
// Every press on `pointers` restarts the ad manager's idle clock. The
// listener stays for the life of `pointers`.
void ListenForTouches(platform::PointerInput& pointers);

}  // namespace qipan
